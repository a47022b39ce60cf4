#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What the game services keep, and how they answer.

namespace tq {

enum class RequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

using Moment = std::chrono::sys_seconds;

struct AchievementProgress {
    std::string id;
    int steps = 0;
    std::optional<Moment> unlocked;
};

/// A lower one is better.
struct Score {
    std::string leaderboardId;
    int value = 0;
    Moment firstReported;
};

struct SavedGameDetails {
    std::string description;
    std::chrono::seconds playedTime{};
    std::string coverPng;
};

/// A saved game as it stood when it was opened or listed.
struct SavedGame {
    std::string name;
    std::int64_t revision = 0;  ///< 0 while nothing has been committed. No two commits ever share one.
    SavedGameDetails details;
};

/// The data of a saved game, and that of a commit which was made without knowing it.
struct SavedGameConflict {
    enum class Side { Base, Unmerged };

    std::string baseData;
    std::string unmergedData;
    std::int64_t unmergedRevision = 0;
};

}  // namespace tq
