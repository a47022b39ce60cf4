// A level file opened from its row in the level list, for play or for the edit screen.

#include "fuzz/FuzzGame.h"
#include "fuzz/Mutator.h"

#include "platform/system/Files.h"

namespace tq::fuzz {
namespace {

void openLevelFile(const Input& input) {
    const std::filesystem::path file = files::dataFolder() / "Fuzz.lvl";
    files::write(file, input.bytes, files::WaitForDisk::No);
    const std::string before = openLevelText();
    const ScreenType screen =
        input.pick(2) ? ScreenType::EditorGeneratorPlayScreen : ScreenType::EditorGeneratorEditScreen;
    if (openFromSlot(file, screen)) {
        checkAccepted(screen, input);
    } else {
        check(openLevelText() == before, "a refused file changed the open level");
        check(files::read(file) == input.bytes, "a refused file was changed");
    }
    clearLevelFiles();
}

}  // namespace
}  // namespace tq::fuzz

TQ_FUZZ_TARGET(tq::fuzz::openLevelFile, tq::fuzz::mutateLevelInput)
