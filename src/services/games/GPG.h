#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Global;

// PENDING(services): only what the game core needs of it.
/// Sign-in, achievements, leaderboards and the cloud copy.
class GPG : public Component {
public:
    static bool IsPlayServicesAvailable() { return false; }
    static void ShowLeaderboard(const std::string& /*leaderboardID*/) {}
    static void SaveGlobalToCloud(const Global& /*globalSave*/, bool /*hardSave*/) {}
    static void SetLeaderboardScore(const std::string& /*leaderboardID*/, int /*score*/) {}
    static void UnlockAchievement(const std::string& /*achievementID*/) {}
    static void IncrementAchievement(const std::string& /*achievementID*/) {}
};

}  // namespace tq
