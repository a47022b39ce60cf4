#pragma once

#include "platform/sdk/games/Records.h"

#include <functional>

// The screens of the game services. Each opens at once over the game, and fills when the store has answered.

namespace tq {

void showAchievements();
void showLeaderboards();
void showLeaderboard(const std::string& id);

struct SavedGameChoice {
    std::string title;  ///< Translated if it is a key of `sdk::text`.
    std::size_t mostShown = 1;
    bool allowDelete = false;
};

/// `chosen` is called once: with nothing when the player closes the screen.
void chooseSavedGame(const SavedGameChoice& choice, std::function<void(const std::optional<SavedGame>&)> chosen);

}  // namespace tq
