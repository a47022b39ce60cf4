// Text pasted from the clipboard, a level, a pack or a legacy level: by the edit screen's IMPORT, with a level open
// from its file, or by the level list's, which also takes packs.

#include "fuzz/FuzzGame.h"
#include "fuzz/Mutator.h"

#include "core/GameController.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

#include <set>

namespace tq::fuzz {
namespace {

namespace fs = std::filesystem;
constexpr ScreenType forEdit = ScreenType::EditorGeneratorEditScreen;
constexpr ScreenType forPlay = ScreenType::EditorGeneratorPlayScreen;

/// A level of the player's that a paste must never change.
const std::string& preciousLevel() {
    static const std::string text = [] {
        CaveOptions{.seed = "precious", .roomSize = {20, 20}, .gradation = 3}.apply();
        check(openEditorLevel(forEdit, EditorLevelMode::GenerateProceduralLevel), "no level can be generated");
        return openLevelText();
    }();
    return text;
}

std::set<fs::path> levelFiles() {
    return {fs::directory_iterator(files::dataFolder()), {}};
}

void importInEditor(const Input& input) {
    const int levelId = game().generatorEditorLastLevelId;
    const std::string before = openLevelText();
    host().setClipboard(std::string(input.bytes));
    if (game().proceduralLevelSerializer->LoadLevelFromSystemBufferString(forEdit))
        return checkAccepted(forEdit, input);
    check(openLevelText() == before, "a refused paste changed the open level");
    check(game().generatorEditorLastLevelId == levelId, "a refused paste changed the open level's slot");
}

void importInLevelList(const Input& input) {
    const ScreenType screen = input.pick(2, 2) ? forPlay : forEdit;
    const std::set<fs::path> filesBefore = levelFiles();
    const std::string before = openLevelText();
    host().setClipboard(std::string(input.bytes));
    if (openEditorLevel(screen, EditorLevelMode::ImportLevelFromTextInCLipboard))
        return checkAccepted(screen, input);

    check(openLevelText() == before, "a refused paste changed the open level");
    // A pack writes a file for each of its levels. One that opens must stand what any opened level does.
    constexpr int checkedLevels = 3;
    int checked = 0;
    for (const fs::path& file : levelFiles())
        if (!filesBefore.contains(file) && checked++ < checkedLevels && openFromSlot(file, forEdit))
            checkAccepted(forEdit, input);
}

void paste(const Input& input) {
    const fs::path precious = files::dataFolder() / "Precious.lvl";
    files::write(precious, preciousLevel(), files::WaitForDisk::No);
    if (input.pick(2, 1)) {
        check(openFromSlot(precious, forEdit), "the player's level does not open");
        importInEditor(input);
    } else {
        importInLevelList(input);
    }
    check(files::read(precious) == preciousLevel(), "a paste changed the file of another level");
    clearLevelFiles();
}

}  // namespace
}  // namespace tq::fuzz

TQ_FUZZ_TARGET(tq::fuzz::paste, tq::fuzz::mutateLevelInput)
