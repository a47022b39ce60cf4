#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/games/Records.h"

namespace tq {

class Global;

/// The game's one way to the game services: sign-in, achievements, leaderboards and the cloud copy of the record.
/// Nothing here blocks; results arrive in later frames. Reports are dropped while the player is signed out.
class GPG : public Component {
public:
    static inline Ref<GPG> instance;

    /// Only the build for the alternative store can lack them.
    static bool IsPlayServicesAvailable();
    static bool isSigned();

    /// Signs out when signed in.
    static void SignIn();
    static void SignInCallback(bool success);

    static void ShowAchievements();
    static void ShowLeaderboards();

    /// Signed out, it signs in instead.
    static void ShowLeaderboard(const std::string& leaderboardID);

    /// `score` is in milliseconds.
    static void SetLeaderboardScore(const std::string& leaderboardID, int score);
    static void UnlockAchievement(const std::string& achievementID);
    static void IncrementAchievement(const std::string& achievementID);

    // The cloud copy; in GPGCloudSave.cpp and GPGCloudLoad.cpp.

    static constexpr std::string_view savedGameName = "TidalQuellSave";

    /// A soft save never replaces a copy that has more completed levels or cannot be read; a hard one does.
    static void SaveGlobalToCloud(const Global& globalSave, bool hardSave);

    /// Lets the player pick the saved game, which then replaces the record in memory.
    static void CloudSavesShowSelectUI();

    /// Opens it, settling each conflict for the side with more completed levels.
    static void ReadSavedGame(const std::string& filename,
                              std::function<void(RequestStatus, const SavedGame&)> callback);
    static void WriteSavedGame(const SavedGame& game, std::string savedData,
                               std::function<void(RequestStatus)> callback, int overallLevelsCompleted,
                               int TotalTimePlayed);

private:
    static constexpr float toastSeconds = 3;

    void start() override;

    static void readCloudData(const SavedGame& game, std::function<void(RequestStatus, const std::string&)> callback);
    static void loadFromCloud(const std::string& filename);
    static void takeCloudData(const std::string& data);
};

}  // namespace tq
