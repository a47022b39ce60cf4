/*
 * Keeps the player's record on disk as one scrambled text in two files. `Save` counts the time
 * played, turns the record into text once, writes it to both files and may then offer the record
 * to the cloud. `Load` goes the other way, from the main file to the backup. File and cloud
 * exceptions are caught here and become a log line or a toast, with false or an empty result where
 * the caller has to know.
 */
#include "core/Global.h"

#include "core/GameController.h"
#include "core/hud/Toast.h"
#include "levelfiles/util/XMLParser.h"
#include "platform/base/Log.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"
#include "services/games/GPG.h"

#include <limits>

namespace tq {
namespace {

// The code must match exactly: "uk" gives RU, while "de-AT" or an empty code falls through to EN.
Language languageFor(std::string_view systemLanguage) {
    constexpr std::pair<std::string_view, Language> spoken[] = {
        {"zh", Language::CHsimplified}, {"fr", Language::FR}, {"de", Language::DE},     {"ja", Language::JA},
        {"ru", Language::RU},           {"uk", Language::RU}, {"es", Language::ESspain}};
    for (const auto& [code, language] : spoken)
        if (code == systemLanguage)
            return language;
    return Language::EN;
}

// Moves the mark to the present, so no stretch is counted twice. With the mark at 10.00 and the
// clock at 9.99, the -0.01 truncates to 0, where `floor` would take off a second.
void addTimePlayed(Global& global) {
    // Not `floor`: inside a physics step the clock reads a little less than it does for the frame.
    const double wholeSeconds = std::trunc(Time::time() - std::exchange(game().PrevTimeChecked, Time::time()));
    // The sum is made and capped as a double, because converting one beyond the range of int would
    // be undefined.
    global.TotalTimePlayed =
        int(std::min<double>(global.TotalTimePlayed + wholeSeconds, std::numeric_limits<int>::max()));
}

bool tooLargeToRead(std::string_view filename) {
    std::error_code unknown;
    const std::filesystem::path file = XMLParser::getPath(filename);
    // `unknown` is tested last because a failed `file_size` returns the largest possible number,
    // which would pass for a huge file.
    return std::filesystem::is_regular_file(file, unknown) &&
           std::filesystem::file_size(file, unknown) > Global::largestFile && !unknown;
}

void offerToCloud(const Global& global) {
    try {
        GPG::SaveGlobalToCloud(global, false);
    } catch (const std::exception& error) {
        logError("Cloud autosave error e: {}", error.what());
    }
}

}  // namespace

Global::Global(std::string_view systemLanguage)
    : language(languageFor(systemLanguage)), debugVersion(GameController::instance ? game().debugVersion : "") {}

bool Global::Save(Global& global, bool /*saveAlsoToBackup*/, bool tryCloudAutosave) {
    if (GameController::instance) {
        // Leaves before the time is counted, so a refused save changes neither the record nor the
        // mark.
        if (!game().globalLoaded)
            return false;
        addTimePlayed(global);
    }
    const auto text = ParseGlobalToString(global);
    if (!text)
        return false;
    // Both writes are tried before either result is looked at, so a failure on the main file does
    // not keep the backup from being written.
    const bool mainWritten = SaveParsedStrToFile(*text, globalFileName);
    const bool backupWritten = SaveParsedStrToFile(*text, globalBackupFileName);
    if (!mainWritten && !backupWritten)
        return false;
    // Runs after the local files are done, and its outcome does not alter the result.
    if (tryCloudAutosave && global.cloudAutosave)
        offerToCloud(global);
    return true;
}

std::optional<Global> Global::Load(bool /*saveAlsoToBackup*/) {
    if (!XMLParser::FileExist(globalFileName, true) && !XMLParser::FileExist(globalBackupFileName, true)) {
        logInfo("Failed to load settings, file doesn't exist. Created new global.");
        return Global(GameController::instance ? game().systemLanguage : "");
    }
    // Its size alone tells nothing of its version, and the backup's record would replace it at the first save.
    if (tooLargeToRead(globalFileName)) {
        logError("Error loading save file. e = {} is larger than {} bytes", globalFileName, largestFile);
        return std::nullopt;
    }
    for (const std::string_view filename : {globalFileName, globalBackupFileName}) {
        const auto text = LoadFile(filename);
        if (!text)
            continue;
        if (auto record = ParseSaveString(*text, false))
            return record;
        // Asked once parsing has failed. Damaged text lets the loop go on to the backup; text from
        // a newer version ends it.
        if (isFromNewerVersion(*text))
            break;
    }
    return std::nullopt;
}

bool Global::SaveParsedStrToFile(std::string_view parsedString, std::string_view filename) {
    try {
        // Every crash saves, in the middle of its explosion.
        files::write(XMLParser::getPath(filename), parsedString, files::WaitForDisk::No);
        return true;
    } catch (const std::exception& error) {
        Toast::ShowError(fmt::format("Exception while saving settings to file: {}", error.what()));
        return false;
    }
}

std::optional<std::string> Global::LoadFile(std::string_view filename) {
    try {
        // The limit matters here for the backup, since `Load` measures just the main file
        // beforehand.
        return files::readRegular(XMLParser::getPath(filename), largestFile);
    } catch (const std::exception& error) {
        logError("Error loading save file. e = {}", error.what());
        return std::nullopt;
    }
}

std::string Global::EncDec(std::string_view input, int shift, bool enc) {
    constexpr char32_t first = 32;
    constexpr char32_t count = 224;
    // Turning back is done by adding the rest of the circle, which keeps the unsigned sum from
    // going below zero; `shift` must lie in 0..224. With 113, 'A' (65) becomes 32 + (33 + 113) =
    // 178, and back, 32 + (146 + 111) % 224 = 65. Line breaks and characters above U+00FF pass
    // unchanged.
    const char32_t turn = enc ? char32_t(shift) : count - char32_t(shift);
    std::u32string text = decodeUtf8(input);
    for (char32_t& character : text)
        if (character >= first && character < first + count)
            character = first + (character - first + turn) % count;
    return encodeUtf8(text);
}

}  // namespace tq
