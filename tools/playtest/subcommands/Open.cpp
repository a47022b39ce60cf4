/*
 * Opens a level through the game's editor, from a slot or from the clipboard, and prints one line
 * about the outcome. open() does the loading, plays and exports if asked, and describes the level
 * that is then in the editor's map. Text that doesn't open as a level may still be a pack, which
 * is told by the files it added to the data folder. A refusal is an answer like the others and
 * doesn't fail the job.
 */
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SaveLoadLevelXml.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "playtest/Driver.h"
#include "playtest/Subcommand.h"
#include "playtest/caves/EditorLevels.h"
#include "terrain/voxel/VoxelMap.h"
#include "terrain/voxel/VoxelMapData.h"

#include <pugixml.hpp>

namespace tq {
namespace {

constexpr double playSeconds = 2;

// Counts every entry directly in the data folder, so only the difference between two calls has a
// meaning.
std::ptrdiff_t levelFileCount() {
    return std::distance(std::filesystem::directory_iterator(files::dataFolder()), {});
}

std::string describeOpenLevel() {
    VoxelMapData level;
    // Despite its name, this fills the local `level` from the editor's map.
    editorMap().SetVoxelMapData(level);
    int filled = 0;
    for (int y = 0; y < level.mapHeight; ++y)
        for (int x = 0; x < level.mapWidth; ++x)
            filled += level.isFilled(x, y);
    return fmt::format("ok {}x{} filled={} objects={}", level.mapWidth, level.mapHeight, filled,
                       level.levelEditorObjectsList.size());
}

// A pack is shown as files added out of levels contained: 3 new files from a pack of 5 levels give
// "pack 3/5". Text without a LevelPack element is "refused".
std::string describeUnopenedText(std::string_view text, std::ptrdiff_t filesWritten) {
    const auto document = SaveLoadLevelXml::CheckIfTextHasXmlDescendent(text, "LevelPack");
    if (!document || !document->child("LevelPack"))
        return "refused";
    const auto levels = document->child("LevelPack").children("Level");
    return fmt::format("pack {}/{}", filesWritten, std::distance(levels.begin(), levels.end()));
}

struct Open {
    DriverOptions options;
    std::filesystem::path file;
    std::filesystem::path exportFile;
    bool play = false;
    bool asClipboard = false;

    void declare(CommandLine& line) {
        options.declare(line);
        line.flag("--play", play, "Open it for play and run two seconds, not for the edit screen");
        line.flag("--clipboard", asClipboard, "Paste it as text, not read it as a slot's file");
        line.option("--export OUT", exportFile, "Write what an export would put on the clipboard");
        line.option("FILE", file, "A level, in any form, or a level pack");
    }

    std::string open(Driver& driver) const {
        const auto screen = play ? ScreenType::EditorGeneratorPlayScreen : ScreenType::EditorGeneratorEditScreen;
        const std::string bytes = files::read(file);
        if (asClipboard) {
            // Must be counted before the import, which may write the files of a pack.
            const auto filesBefore = levelFileCount();
            host().setClipboard(bytes);
            if (!openEditorLevel(screen, EditorLevelMode::ImportLevelFromTextInCLipboard))
                return describeUnopenedText(bytes, levelFileCount() - filesBefore);
        } else if (!openEditorLevel(screen, EditorLevelMode::LoadLevel, addSlotFor(file))) {
            return "refused";
        }

        if (play) {
            // The two seconds of play begin only once `blockyTimer` is empty; the time before that
            // is not counted in them.
            driver.runUntil([] { return !game().blockyTimer; });
            driver.runSeconds(playSeconds);
        }
        // The text save puts the level on the clipboard, replacing what --clipboard pasted there.
        // If it fails, no file is written, and the level is described all the same.
        if (!exportFile.empty() && game().proceduralLevelSerializer->Save(ProceduralLevelSerializer::Mode::Text))
            files::write(exportFile, host().clipboard());
        return describeOpenLevel();
    }

    bool run() const {
        Driver driver(options);
        fmt::print("{}\n", open(driver));
        return driver.escapedCount() == 0;
    }
};

const Subcommand open("open", "Load a level file as the game does, and say what came of it", Subcommand::job<Open>);

}  // namespace
}  // namespace tq
