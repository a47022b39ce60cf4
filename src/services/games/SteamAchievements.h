#pragma once

#include <string_view>

/// Told of each achievement by name. No build of the game has a desktop store to pass it on to.
namespace tq::SteamAchievements {

inline void UnlockSteamAchievement(std::string_view /*achievementName*/) {}

}  // namespace tq::SteamAchievements
