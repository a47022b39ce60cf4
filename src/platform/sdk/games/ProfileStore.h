#pragma once

#include "platform/sdk/games/Database.h"
#include "platform/sdk/games/Records.h"

namespace tq {

/// The local player's achievements, scores and saved games, in a file that several installations may use at once.
/// Each operation is atomic, and throws as `Database` does.
class ProfileStore {
public:
    struct Opened {
        SavedGame game;
        std::optional<SavedGameConflict> conflict;  ///< The oldest, if there are several.
    };

    /// Creates the file and its folder if need be.
    ProfileStore(const std::filesystem::path& file, std::chrono::milliseconds waitForLocks);

    /// Reaching the goal unlocks it, once.
    void addSteps(std::string_view achievementId, int steps, int goal, Moment now);
    std::vector<AchievementProgress> achievements();

    void addScore(const Score& score);

    /// Of all leaderboards, best first. A value that was reported again counts once.
    std::vector<Score> scores();

    /// A name that is not in use opens as an empty saved game.
    Opened open(const std::string& name);

    /// Drops the other side. Does nothing when somebody else has committed or settled the conflict meanwhile.
    void settle(const Opened& opened, SavedGameConflict::Side keep);
    std::string read(const std::string& name);

    /// When `game` is no longer the latest revision, the commit is kept beside that one as a conflict.
    void commit(const SavedGame& game, std::string_view data, const SavedGameDetails& details);
    void remove(const std::string& name);

    /// The last written comes first.
    std::vector<SavedGame> savedGames();

private:
    SavedGame latest(const std::string& name);

    Database database_;
};

}  // namespace tq
