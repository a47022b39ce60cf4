/*
 * Checks the stored GIF settings against their limits and restores defaults where they fail.
 * Numbers are compared with ranges, while a folder is tested by creating it and writing a small
 * file there. Errors from that test become a logged warning and `false`, unless the caller asks
 * for the exception.
 */
#include "services/gif/GifRecordScript.h"

#include "core/GameController.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include <random>

namespace tq {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view sharedStorage = "/storage/emulated/0";
constexpr std::string_view sharedFolder = "/storage/emulated/0/TidalQuell";

/// Such a path can also come with a phone's record from the cloud, and must not make a desktop grow that tree.
bool liesInMissingSharedStorage(std::string_view path) {
    std::error_code absent;
    // The overload with an error code does not throw, so a query that fails counts as missing
    // storage. Paths outside the prefix give false at once.
    return path.starts_with(sharedStorage) && !fs::is_directory(sharedStorage, absent);
}

void tryWritingIn(const fs::path& folder) {
    fs::create_directories(folder);
    // The random name keeps the probe from overwriting a file that is already in the folder.
    const fs::path probe = folder / fmt::format(".probe-{:08x}", std::random_device()());
    files::write(probe, "", files::WaitForDisk::No);
    fs::remove(probe);
}

}  // namespace

bool GifRecordScript::ValidateResolutionIndex(int index) const {
    // `std::ssize` is signed, so the comparison with an `int` is exact. The seven default sizes
    // allow 0 to 6.
    return index >= 0 && index < std::ssize(ResolutionLargerSideArray);
}

bool GifRecordScript::ValidateCompressionQuality(int quality) const {
    return quality >= MinCompressionQuality && quality <= MaxCompressionQuality;
}

void GifRecordScript::ValidateGlobalGifRecordSettings() const {
    // As this is a reference, the folder check below sees the folder that a reset has just put in.
    // With the default limits, a time of 61 resets the mode, the frame rate and all the rest too.
    // When only the folder is replaced, the change is made in memory and not saved here.
    const Global& record = game().global;
    if (!ValidateResolutionIndex(record.gifRecordResolutionIndex) || !ValidateRecordTime(record.gifRecordTime) ||
        !ValidateFPS(record.gifRecordFPS) || !ValidateCompressionQuality(record.gifRecordCompressionQuality))
        SetDefaultSettingsToGlobal();
    if (!ValidateSaveDirectory(record.gifRecordSaveDirectory))
        SetDefaultSaveDirectory();
}

void GifRecordScript::SetDefaultSettingsToGlobal() const {
    Global& record = game().global;
    record.gifRecordMode = DefaultRecordMode;
    record.gifRecordResolutionIndex = DefaultResolutionIndex;
    record.gifRecordTime = DefaultRecordTime;
    record.gifRecordFPS = DefaultFPS;
    record.gifRecordCompressionQuality = DefaultCompressionQuality;
    record.gifRecordAutomaticallyExport = DefaultAutomaticallyExportRecord;
    record.gifRecordShowStatusUIOverlay = DefaultShowRecordStatusOverlayUI;
    SetDefaultSaveDirectory();
    Global::Save(record, false, true);
}

void GifRecordScript::SetDefaultSaveDirectory() {
    const std::string shared(sharedFolder);
    // Asking about the missing storage first spares such a device the warning that
    // `IsDirectoryWritable` would log. The fallback folder is not probed.
    game().global.gifRecordSaveDirectory =
        !liesInMissingSharedStorage(shared) && IsDirectoryWritable(shared) ? shared : GenerateDefaultSaveDirectory();
}

std::string GifRecordScript::GenerateDefaultSaveDirectory() {
    return files::dataFolder();
}

bool GifRecordScript::IsDirectoryWritable(const std::string& dirPath, bool throwIfFails) {
    try {
        // This has to come before the write test, because `create_directories` would otherwise
        // build the whole tree.
        if (liesInMissingSharedStorage(dirPath))
            fail("this device has no {}", sharedStorage);
        tryWritingIn(dirPath);
        return true;
    } catch (const std::exception& error) {
        logWarning("GIF files cannot be written to '{}': {}", dirPath, error.what());
        // The warning is logged in either case, and the bare `throw` passes on the original
        // exception.
        if (throwIfFails)
            throw;
        return false;
    }
}

}  // namespace tq
