/*
 * Has the game generate a cave in its level editor and writes the result to a file. The text
 * travels by the clipboard: the serializer's text mode saves there, and run() copies it from there
 * to the file.
 */
#include "core/hud/Toast.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "playtest/Driver.h"
#include "playtest/Subcommand.h"
#include "playtest/caves/EditorLevels.h"

namespace tq {
namespace {

struct Generate {
    CaveOptions cave;
    std::filesystem::path file;

    void declare(CommandLine& line) {
        // The returned function refers to the field itself, not to the parameter, so it outlives
        // this call but not the Generate object.
        const auto into = [](IVec2& counts) {
            return [&counts](const std::string& text) { counts = parseCounts(text); };
        };
        line.option("--seed TEXT", cave.seed, "The same seed and options give the same cave");
        line.read("--rooms XxY", into(cave.rooms), "Rooms across and up; 1x1 by default");
        line.read("--room-size WxH", into(cave.roomSize), "In voxels; 30x30 by default");
        line.option("--gradation N", cave.gradation, "How many enemies, from 0 to 10; 1 by default");
        line.option("OUT", file, "The level file to write");
    }

    bool run() const {
        const Driver driver;
        cave.apply();
        // Saving is tried only if the level opened. If either fails, the game's current toast
        // becomes the error message.
        if (!openEditorLevel(ScreenType::EditorGeneratorEditScreen, EditorLevelMode::GenerateProceduralLevel) ||
            !game().proceduralLevelSerializer->Save(ProceduralLevelSerializer::Mode::Text))
            fail("{}", Toast::currentText());
        // Written before the errors are counted, so the file is there even when the job reports
        // failure.
        files::write(file, host().clipboard());
        return driver.errorCount() == 0;
    }
};

const Subcommand generate("generate", "Write a level file with the game's cave generator", Subcommand::job<Generate>);

}  // namespace
}  // namespace tq
