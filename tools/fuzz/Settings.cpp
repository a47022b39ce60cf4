// The settings file as the game reads it at its start, beside a backup or alone, and the record put to use.

#include "fuzz/FuzzGame.h"
#include "fuzz/Mutator.h"

#include "core/GameController.h"
#include "levelfiles/util/XMLParser.h"
#include "platform/system/Files.h"
#include "playtest/script/Script.h"

namespace tq::fuzz {
namespace {

namespace fs = std::filesystem;

/// A record of this version with some progress, for the backup.
const std::string& olderRecord() {
    static const std::string text = [] {
        Global record("fr");
        record.bestTimesLevels = {{"01-01", 12.5f}, {"01-02", 20}};
        record.failedCountLevels = {{"01-03", 4}};
        return Global::ParseGlobalToString(record).value();
    }();
    return text;
}

/// Whether a file of the game's folder holds these bytes.
bool kept(std::string_view bytes) {
    for (const fs::directory_entry& entry : fs::directory_iterator(files::gameFolder()))
        if (entry.is_regular_file() && entry.file_size() == bytes.size() && files::read(entry.path()) == bytes)
            return true;
    return false;
}

/// Shows the record as the settings panel does, and goes back to the main menu.
void visitSettingsPanel() {
    try {
        Script{driver(), [](std::string_view) {}}.run("click SettingsButton\nwait 0.3\nkey Escape tap\nwait 0.3");
    } catch (const std::exception& error) {
        report(fmt::format("the settings panel does not open and close: {}", error.what()));
    }
    check(game().CurrentScreen() == ScreenType::MainMenuScreen, "back from the settings panel is not the main menu");
}

void loadSettings(const Input& input) {
    const fs::path main = XMLParser::getPath(Global::globalFileName);
    const fs::path backup = XMLParser::getPath(Global::globalBackupFileName);
    files::write(main, input.bytes, files::WaitForDisk::No);
    if (input.pick(2))
        files::write(backup, olderRecord(), files::WaitForDisk::No);
    else
        fs::remove(backup);

    // As at the start: the record is put to use only once it has been read.
    GameController& controller = game();
    controller.globalLoaded = false;
    std::optional<Global> record = Global::Load(true);
    if (record) {
        controller.global = std::move(*record);
        controller.globalLoaded = true;
        controller.doWhenSettingsFinallyLoaded();
        driver().runFrames(2);
        if (input.pick(4, 3) == 0)
            visitSettingsPanel();
        check(Global::Save(controller.global, true, false), "an accepted record cannot be saved");
        const auto saved = Global::ParseGlobalToString(controller.global);
        const std::optional<Global> again = Global::Load(true);
        check(again && Global::ParseGlobalToString(*again) == saved, "a saved record reads back changed");
    } else {
        check(!Global::Save(controller.global, true, false), "a record was saved over files that were refused");
        controller.globalLoaded = true;
    }
    check(!Global::isFromNewerVersion(input.bytes) || kept(input.bytes), "a newer settings file is overwritten");
    fs::remove(main);
    fs::remove(backup);
}

}  // namespace
}  // namespace tq::fuzz

TQ_FUZZ_TARGET(tq::fuzz::loadSettings, tq::fuzz::mutateSettingsInput)
