/*
 * Writes a record to the cloud and settles which copy wins when two differ. SaveGlobalToCloud
 * opens the named save, reads what it holds, compares progress and then commits, each step running
 * in the callback of the one before. Progress here means the number of levels completed, normal
 * and hardcore together, and nothing else in a record counts. ReadSavedGame and readCloudData also
 * serve loading, so conflicts are resolved by the same rule there.
 */
#include "services/games/GPG.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "core/levels/LevelCompletionUtility.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/sdk/Texts.h"
#include "platform/sdk/games/GameServices.h"
#include "platform/system/Host.h"
#include "platform/text/Culture.h"

namespace tq {
namespace {

using enum RequestStatus;
using Side = SavedGameConflict::Side;

constexpr std::string_view coverPicture = "images/CloudSaveCover.png";
constexpr std::string_view unreadable = "the text holds no record that this version can read";

int progressOf(const Global& record) {
    return LevelCompletionUtility::GetOverallNumberOfLevelsCompletedNormalAndHardcore(record);
}

/// None for a text that is damaged or comes from a newer version.
std::optional<int> progressIn(const std::string& data) {
    // An empty text counts as zero levels, not as unreadable, so a save that holds nothing yet can
    // be written to.
    if (data.empty())
        return 0;
    const std::optional<Global> record = Global::ParseSaveString(data, true);
    return record ? std::optional(progressOf(*record)) : std::nullopt;
}

// Picks the copy with more completed levels. With 40 in the base and 42 unmerged, the unmerged
// copy wins; at 42 each, the base stays. An empty side loses without being parsed, and if both are
// empty the first test returns the base. If either text can't be read, there is nothing to
// compare, and the base is kept.
Side chooseSide(const SavedGameConflict& conflict) {
    if (conflict.unmergedData.empty())
        return Side::Base;
    if (conflict.baseData.empty())
        return Side::Unmerged;
    const std::optional<int> base = progressIn(conflict.baseData);
    const std::optional<int> unmerged = progressIn(conflict.unmergedData);
    if (base && unmerged)
        return *unmerged > *base ? Side::Unmerged : Side::Base;
    logWarning("ReadSavedGame conflict resolution convert exception: {}", unreadable);
    return Side::Base;
}

// True when the cloud copy has no more completed levels than the record. An unreadable cloud copy
// gives false, so an automatic save never replaces a text whose progress is unknown.
bool losesNoProgress(const Global& record, const std::string& cloudData, float toastSeconds) {
    const std::optional<int> inCloud = progressIn(cloudData);
    if (!inCloud) {
        const std::string message = fmt::format("Saved Game Write: convert exception e: {}", unreadable);
        writeLog(LogLevel::Warning, message);
        Toast::ShowAppendInDebug(message, toastSeconds, false);
        return false;
    }
    // Equality passes, so other changes still reach the cloud: 42 against 42 is written, 41
    // against 42 is not.
    if (progressOf(record) >= *inCloud)
        return true;
    logInfo("Cloud save cancel: overwrite == false");
    return false;
}

}  // namespace

// Opens the save with chooseSide as the judge of conflicts. The callback runs for failures too, so
// the caller must check the status before using the opened save.
void GPG::ReadSavedGame(const std::string& filename, std::function<void(RequestStatus, const SavedGame&)> callback) {
    gameServices().openSavedGame(filename, chooseSide, [callback](RequestStatus status, const SavedGame& opened) {
        logInfo("Saved Game Read: {}", enumName(status));
        callback(status, opened);
    });
}

void GPG::readCloudData(const SavedGame& game, std::function<void(RequestStatus, const std::string&)> callback) {
    gameServices().readSavedGame(game, [callback](RequestStatus status, const std::string& data) {
        logInfo("Saved Game Binary Read: {}", enumName(status));
        callback(status, data);
    });
}

// The two counts go into the details stored beside the data: levels completed into the
// description, along with the current date and time, and TotalTimePlayed, taken as seconds, into
// the played time.
void GPG::WriteSavedGame(const SavedGame& game, std::string savedData, std::function<void(RequestStatus)> callback,
                         int overallLevelsCompleted, int TotalTimePlayed) {
    SavedGameDetails details{
        .description = L::format(L::cloudSaveDescription, overallLevelsCompleted, culture::dateAndTime(host().now())),
        .playedTime = std::chrono::seconds(TotalTimePlayed),
        .coverPng = assets::read(coverPicture)};
    gameServices().commitSavedGame(game, std::move(savedData), std::move(details), std::move(callback));
}

void GPG::SaveGlobalToCloud(const Global& globalSave, bool hardSave) {
    logInfo("Saved Game: Reading");
    if (hardSave)
        logInfo("Cloud hard save attempt");

    // The live record is saved as it will be when the write begins. Any other may be gone by then.
    std::optional<Global> copy;
    // Addresses are compared, not contents: an equal record held elsewhere is still copied. The
    // test for a controller comes first because game() must not be asked for one that isn't there.
    if (!GameController::instance || &globalSave != &game().global)
        copy = globalSave;

    // Reports the outcome of the commit. An automatic save leaves just a log line, while a hard
    // save, which the player asked for, also gets a toast.
    const auto written = [hardSave](RequestStatus status) {
        logInfo("Saved Game Write: {}", enumName(status));
        if (hardSave)
            Toast::ShowAppend(status == Success
                                  ? L::SavedToCloud
                                  : L::format(L::ErrorSavingToCloudPlaceholder, sdk::text(enumName(status))),
                              toastSeconds, false);
    };
    // Captures by value, because it runs after SaveGlobalToCloud has returned. The copied record,
    // if there is one, travels inside it.
    const auto write = [=](const SavedGame& opened, const std::string& cloudData) {
        const Global& record = copy ? *copy : game().global;
        // A hard save skips this check, and so may replace a cloud copy that is further ahead or
        // can't be read.
        if (!hardSave && !losesNoProgress(record, cloudData, toastSeconds))
            return;
        // If the record can't be turned into text, nothing is committed and the cloud copy stays
        // as it was.
        if (std::optional<std::string> data = Global::ParseGlobalToString(record))
            WriteSavedGame(opened, std::move(*data), written, progressOf(record), record.TotalTimePlayed);
    };
    ReadSavedGame(std::string(savedGameName), [write](RequestStatus openStatus, const SavedGame& opened) {
        if (openStatus != Success)
            return;
        // The opened save is captured by value because the reference belongs to the callback that
        // received it, while the commit needs it one step later.
        readCloudData(opened, [write, opened](RequestStatus readStatus, const std::string& cloudData) {
            if (readStatus == Success)
                write(opened, cloudData);
        });
    });
}

}  // namespace tq
