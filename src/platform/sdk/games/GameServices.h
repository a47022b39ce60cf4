#pragma once

#include "platform/scene/Engine.h"
#include "platform/sdk/games/Records.h"
#include "platform/system/MainThread.h"
#include "platform/system/Worker.h"

#include <filesystem>

namespace tq {

class Fields;
class ProfileStore;

struct Achievement {
    std::string id;
    std::string title, description;  ///< Keys of `sdk::text`; "{0}" in them stands for `number`.
    int number = 0;
    int steps = 1;  ///< The goal. One with several can only be counted up.
    std::string icon;

    void fields(Fields& f);
};

struct Leaderboard {
    std::string id;
    std::string title;
    std::string group;  ///< Neighbours of one group are listed under it.
};

struct GameServicesSetup {
    std::filesystem::path store;  ///< Installations that name the same file share a player.
    std::vector<Achievement> achievements;
    std::function<std::vector<Leaderboard>()> leaderboards;  ///< Asked each time, so that titles follow the language.
    std::function<std::string(int)> formatScore;
    bool debugLog = false;
};

/// The local provider of game services: one player, kept in a file, and no network. Nothing here blocks or throws.
/// Every answer comes on the main thread, in a later frame. Signed out, requests fail with `AuthenticationError`;
/// a locked store gives `TimeoutError`, and a damaged or read-only one `InternalError`. Its screens are in Screens.h.
///
/// An achievement or a score that meets a locked store is answered with `TimeoutError` and kept, in this run, until
/// the store takes it. So is a sign-in, which answers again once it has succeeded or failed for another reason; the
/// reports made meanwhile wait for it.
class GameServices : public Service {
public:
    using Done = std::function<void(RequestStatus)>;

    /// After a failure the result is empty.
    template <class Result>
    using Answer = std::function<void(RequestStatus, const Result&)>;
    using Resolver = std::function<SavedGameConflict::Side(const SavedGameConflict&)>;

    /// Until then, nobody can sign in.
    void start(GameServicesSetup setup) { setup_ = std::move(setup); }
    const GameServicesSetup& setup() const { return setup_; }

    /// This installation remembers it until `signOut`.
    void signIn(Done done);

    /// Succeeds only for a remembered sign-in.
    void signInSilently(Done done);
    void signOut();
    bool isSignedIn() const { return signedIn_; }
    /// Signed in, or waiting for a locked store to sign in; either way reports are kept.
    bool takesReports() const { return signedIn_ || keptSignIn_.has_value(); }

    // An id that the setup does not list is a `BadInputError`.

    void run(Phase phase) override;

    void unlockAchievement(const std::string& id, Done done);
    void incrementAchievement(const std::string& id, int steps, Done done);
    void reportScore(const std::string& leaderboardId, int score, Done done);
    void loadAchievements(Answer<std::vector<AchievementProgress>> answer);
    void loadScores(Answer<std::vector<Score>> answer);

    /// First lets `resolver` choose a side of each conflict. A name that is not in use opens as an empty saved game.
    void openSavedGame(const std::string& name, Resolver resolver, Answer<SavedGame> answer);
    void readSavedGame(const SavedGame& game, Answer<std::string> answer);

    /// If another commit has come in since `game` was opened, this one is kept as a conflict for the next open.
    void commitSavedGame(const SavedGame& game, std::string data, SavedGameDetails details, Done done);
    void deleteSavedGame(const SavedGame& game, Done done);
    void listSavedGames(Answer<std::vector<SavedGame>> answer);

private:
    using Job = std::function<void(ProfileStore&)>;

    void trySignIn(Done done, bool isFirstTry);
    void advance(const std::string& achievementId, std::optional<int> steps, Done done);
    void open(const std::string& name, Job first, Resolver resolver, Answer<SavedGame> answer);

    template <class Result>
    void query(std::function<Result(ProfileStore&)> job, Answer<Result> answer);
    void request(Job job, Done done);
    void report(Job job, Done done);
    void send(Job job, Done done);
    void answerLater(RequestStatus status, Done done) const;
    void keepForLater();
    RequestStatus perform(const std::filesystem::path& store, const Job& job);

    GameServicesSetup setup_;
    bool signedIn_ = false;
    bool storeWasBusy_ = false;       ///< The worker's own.
    std::optional<Done> keptSignIn_;  ///< A sign-in that met a locked store, with its handler.
    bool retryingSignIn_ = false;
    std::vector<Job> keptReports_;
    float nextTryOfKept_ = 0;
    MainThread mainThread_;
    Worker worker_;  ///< Last, so that it ends before all that its jobs use.
};

inline GameServices& gameServices() {
    return service<GameServices>();
}

}  // namespace tq
