#pragma once

#include "core/settings/Options.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

/// Everything the game remembers between runs. The live record is `game().global`; whoever changes it saves it.
class Global {
public:
    using BestTimes = std::map<std::string, float>;  ///< Seconds by level key. Above 0 means completed.
    using FailCounts = std::map<std::string, int>;

    static constexpr int shift = 113;
    static constexpr int version = 2;
    static constexpr std::string_view globalFileName = "s.ser";
    static constexpr std::string_view globalBackupFileName = "sb.ser";

    /// A file beyond this is refused unread. A level takes under 100 bytes in each of the four tables, so this is more
    /// than 40,000 levels played in both modes.
    static constexpr std::size_t largestFile = std::size_t{16} << 20;

    Global() = default;

    /// A new player's record. `systemLanguage` is an ISO 639 code, such as "uk".
    explicit Global(std::string_view systemLanguage);

    bool operator==(const Global&) const = default;

    // Progress

    BestTimes bestTimesLevels;
    BestTimes bestTimesLevelsHardcore;
    FailCounts failedCountLevels;
    FailCounts failedCountLevelsHardcore;
    int TotalTimePlayed = 0;  ///< Seconds, added at each save.
    bool hardcore = false;

    const BestTimes& bestTimes(bool inHardcore) const { return inHardcore ? bestTimesLevelsHardcore : bestTimesLevels; }
    BestTimes& currentBestTimes() { return hardcore ? bestTimesLevelsHardcore : bestTimesLevels; }
    FailCounts& currentFailCounts() { return hardcore ? failedCountLevelsHardcore : failedCountLevels; }

    // Play

    Language language = Language::EN;
    RocketSkin rocketSkin = RocketSkin::UsualSkin;
    Background activeBckg = Background::Earth;
    LegDeployment legDeployment = LegDeployment::Auto;
    ButtonPosition pausePosition = ButtonPosition::BottomLeft;
    TimerMode timerMode = TimerMode::OnReplays;
    bool controlsInverse = false;
    bool showCompass = true;
    bool showCompassDistance = true;
    bool showCompassSpeed = false;

    // Sound and display

    float musicVol = 1;  ///< 0..1, as are the next two.
    float soundVol = 1;
    float uiScale = 1;
    int antialiasing = 2;  ///< Samples: 0, 2, 4 or 8.
    int resolution = 100;  ///< Percent of the screen's, 50..100.
    Orientation screenOrientation = Orientation::Auto;
    bool vsync = false;
    bool pcFullscreen = true;
    bool showFPS = false;

    // GIF recording. The recorder finds these start values out of range, and puts in its own.

    GifRecordMode gifRecordMode = GifRecordMode::Continuous;
    int gifRecordResolutionIndex = 0;
    int gifRecordTime = 0;
    int gifRecordFPS = 0;
    int gifRecordCompressionQuality = 0;
    bool gifRecordAutomaticallyExport = false;
    bool gifRecordShowStatusUIOverlay = false;
    std::string gifRecordSaveDirectory;

    // Services, and what happens only once

    bool cloudAutosave = true;
    bool consentPersonalizedAds = false;
    bool consentPersonalizedAdsShown = false;
    bool alreadySentAllLeaderboardScores = false;
    bool showedRateDialog = false;
    bool hardcoreDescriptionShowed = false;
    bool moveLevelsToFilesFolderTriedFix = false;
    bool twinSlotsFollowNames = false;  ///< Once the results of twins have moved from their old slots; see SlotId.h.
    std::string debugVersion;           ///< Of the build that made the record.

    // The files. Failures are logged, and those of saving also shown as a toast.

    /// Adds the time played, writes both files whatever `saveAlsoToBackup` says, and may offer the record to the cloud.
    /// True when at least one file was written. Writes nothing until `GameController::globalLoaded` is set, so that
    /// files which could not be read stay as they are until the player has decided about them.
    static bool Save(Global& global, bool saveAlsoToBackup, bool tryCloudAutosave);

    /// The main file, else the backup; a new record when neither exists; none when neither can be read. A main file
    /// from a newer version also gives none, so that the player decides before a save of the backup's record replaces
    /// it.
    static std::optional<Global> Load(bool saveAlsoToBackup);

    /// Replaces the file in one step: whatever goes wrong, the old one stays whole.
    static bool SaveParsedStrToFile(std::string_view parsedString, std::string_view filename);
    static std::optional<std::string> LoadFile(std::string_view filename);

    // The scrambled text that the files and the cloud copy hold.

    static std::optional<std::string> ParseGlobalToString(const Global& global);
    static std::optional<Global> ParseSaveString(std::string_view encStr, bool showVersionErrorToastOnlyForDebug);
    static bool isFromNewerVersion(std::string_view encStr);

    /// Rotates the characters U+0020 to U+00FF of a UTF-8 text: forwards when `enc`, else back.
    static std::string EncDec(std::string_view input, int shift, bool enc);
};

}  // namespace tq
