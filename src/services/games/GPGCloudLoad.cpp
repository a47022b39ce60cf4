/*
 * Lets the player pick a cloud save and makes it the live record. Control goes from the chooser to
 * loadFromCloud, which opens the save, reads its bytes and passes them to takeCloudData, each
 * stage running in the callback of the one before. Text that parses goes to adopt, which swaps the
 * record and then brings language, screen and settings panels into line with it. A failed open or
 * read, empty data and unreadable text each end in a toast, with the live record untouched.
 */
#include "services/games/GPG.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/AudioPanelScript.h"
#include "menus/settings/SettingsPanelScript.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/sdk/Texts.h"
#include "platform/sdk/games/Screens.h"

namespace tq {
namespace {

void adopt(Global loaded) {
    GameController& controller = game();
    // The old record is kept whole so that the lines below can tell what changed. `record` refers
    // to the live one, so a later write to controller.global shows through it.
    const Global before = std::exchange(controller.global, std::move(loaded));
    const Global& record = controller.global;

    if (record.language != before.language) {
        // When L::init returns false, the new record takes back the previous language, so that it
        // doesn't name one that failed to load.
        if (!L::init(record.language))
            controller.global.language = before.language;
        controller.SetLevels();
        controller.ToolCanvas->setPauseMenuStrings();
    }
    if (record.screenOrientation != before.screenOrientation)
        controller.SetScreenOrientation();
    controller.SetResolutionWithTwoFrameDelay(before.resolution);
    SettingsPanelScript::SetAntialiasing(record.antialiasing);
    // The settings panel may not exist, hence the test. Its audio part is refreshed whenever it
    // does, the rest when it is active.
    if (const Ref<SettingsPanelScript1_8> settings = controller.ToolCanvas->settingsPanelScript1_8) {
        settings->audioPanelScript->showRecord();
        if (settings->isActiveAndEnabled()) {
            settings->SetStrings();
            settings->showRecord();
        }
    }
    controller.CheckRocketSkinAvailability();
}

}  // namespace

void GPG::CloudSavesShowSelectUI() {
    const SavedGameChoice choice{.title = "Select saved game", .mostShown = 1, .allowDelete = true};
    chooseSavedGame(choice, [](const std::optional<SavedGame>& picked) {
        if (picked)
            loadFromCloud(picked->name);
        else
            logInfo("OnSavedGameSelected: handle cancel or error not implemented");
    });
}

void GPG::loadFromCloud(const std::string& filename) {
    // Being static, this can be used in the nested callbacks below without a capture, and it is
    // still there when they run after loadFromCloud has returned.
    static constexpr auto showFailure = [](RequestStatus status) {
        Toast::ShowAppend(L::format(L::ErrorLoadingPlaceholder, sdk::text(enumName(status))), toastSeconds, false);
    };
    logInfo("Loud cloud save: Reading");
    ReadSavedGame(filename, [](RequestStatus openStatus, const SavedGame& opened) {
        if (openStatus != RequestStatus::Success)
            return showFailure(openStatus);
        readCloudData(opened, [](RequestStatus readStatus, const std::string& data) {
            if (readStatus == RequestStatus::Success)
                return takeCloudData(data);
            logInfo("readBinaryCallback status: {}", enumName(readStatus));
            showFailure(readStatus);
        });
    });
}

void GPG::takeCloudData(const std::string& data) {
    if (data.empty()) {
        logInfo("Saved Game Binary Read: data is null or empty");
        Toast::ShowAppend(L::ErrorLoadingDataIsNullOrEmpty, toastSeconds, false);
    } else if (std::optional<Global> record = Global::ParseSaveString(data, false)) {
        // Adopting comes first, so the message below is taken from L after any change of language.
        adopt(std::move(*record));
        logInfo("Loaded cloud save");
        Toast::ShowAppend(L::LoadedCloudSave, toastSeconds, false);
    } else {
        const std::string reason = sdk::text("unreadableSave");
        logWarning("Saved Game Binary Read: convert exception e: {}", reason);
        Toast::ShowAppend(L::format(L::ErrorLoadingPlaceholder, reason), toastSeconds, false);
    }
}

}  // namespace tq
