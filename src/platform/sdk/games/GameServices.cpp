#include "platform/sdk/games/GameServices.h"

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Time.h"
#include "platform/sdk/games/ProfileStore.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tq {
namespace {

using enum RequestStatus;

constexpr std::chrono::milliseconds waitForLocks{1000};

/// Real seconds between two tries of the reports that a locked store has kept back.
constexpr float keptReportsInterval = 5;

/// It lies in the game's folder and not in the store, so that signing out leaves other installations signed in.
std::filesystem::path signedInMarker() {
    return files::gameFolder() / "signed-in";
}

void rememberSignIn(bool signedIn) {
    try {
        if (signedIn)
            files::write(signedInMarker(), "", files::WaitForDisk::No);
        else
            std::filesystem::remove(signedInMarker());
    } catch (const std::exception& error) {
        logWarning("Game services: {}", error.what());
    }
}

Moment now() {
    return std::chrono::floor<std::chrono::seconds>(host().now());
}

}  // namespace

void Achievement::fields(Fields& f) {
    FIELDS(f, id, title, description, number, steps, icon);
    if (steps < 1)
        fail("an achievement needs at least one step");
}

void GameServices::signIn(Done done) {
    keptSignIn_.reset();
    trySignIn(std::move(done), true);
}

/// A sign-in that meets a locked store is kept, and tried again later; it answers the first time and when it ends.
void GameServices::trySignIn(Done done, bool isFirstTry) {
    if (setup_.store.empty())
        return answerLater(AuthenticationError, std::move(done));
    send([](ProfileStore& store) { store.achievements(); },
         [this, isFirstTry, done = std::move(done)](RequestStatus status) {
             if (!isFirstTry)
                 retryingSignIn_ = false;
             if (status == TimeoutError) {
                 if (!isFirstTry)
                     return;
                 keepForLater();
                 keptSignIn_ = done;
             } else {
                 keptSignIn_.reset();
             }
             if (status == Success && !std::exchange(signedIn_, true)) {
                 rememberSignIn(true);
                 // The reports made while the store was busy follow at once.
                 nextTryOfKept_ = Time::realTime();
             }
             done(status);
         });
}

void GameServices::signInSilently(Done done) {
    if (std::error_code absent; std::filesystem::exists(signedInMarker(), absent))
        signIn(std::move(done));
    else
        answerLater(AuthenticationError, std::move(done));
}

void GameServices::signOut() {
    keptSignIn_.reset();
    signedIn_ = false;
    rememberSignIn(false);
}

void GameServices::unlockAchievement(const std::string& id, Done done) {
    advance(id, std::nullopt, std::move(done));
}

void GameServices::incrementAchievement(const std::string& id, int steps, Done done) {
    advance(id, steps, std::move(done));
}

/// Only an achievement that counts takes `steps`.
void GameServices::advance(const std::string& achievementId, std::optional<int> steps, Done done) {
    const auto known = std::ranges::find(setup_.achievements, achievementId, &Achievement::id);
    const int goal = known == setup_.achievements.end() ? 0 : known->steps;
    if (takesReports() && (steps ? goal <= 1 || *steps < 1 : goal != 1))
        return answerLater(BadInputError, std::move(done));
    report([=, at = now()](ProfileStore& store) { store.addSteps(achievementId, steps.value_or(1), goal, at); },
           std::move(done));
}

void GameServices::reportScore(const std::string& leaderboardId, int score, Done done) {
    if (takesReports() &&
        (score < 0 || std::ranges::count(setup_.leaderboards(), leaderboardId, &Leaderboard::id) == 0))
        return answerLater(BadInputError, std::move(done));
    report([entry = Score{leaderboardId, score, now()}](ProfileStore& store) { store.addScore(entry); },
           std::move(done));
}

void GameServices::loadAchievements(Answer<std::vector<AchievementProgress>> answer) {
    query<std::vector<AchievementProgress>>(&ProfileStore::achievements, std::move(answer));
}

void GameServices::loadScores(Answer<std::vector<Score>> answer) {
    query<std::vector<Score>>(&ProfileStore::scores, std::move(answer));
}

void GameServices::openSavedGame(const std::string& name, Resolver resolver, Answer<SavedGame> answer) {
    if (signedIn_ && name.empty())
        return answerLater(BadInputError, [answer](RequestStatus status) { answer(status, {}); });
    open(name, nullptr, std::move(resolver), std::move(answer));
}

/// `first` settles the conflict that the last attempt met.
void GameServices::open(const std::string& name, Job first, Resolver resolver, Answer<SavedGame> answer) {
    query<ProfileStore::Opened>(
        [name, first = std::move(first)](ProfileStore& store) {
            if (first)
                first(store);
            return store.open(name);
        },
        [=, this](RequestStatus status, const ProfileStore::Opened& opened) {
            if (!opened.conflict)
                return answer(status, opened.game);
            const SavedGameConflict::Side keep = resolver(*opened.conflict);
            open(
                name, [opened, keep](ProfileStore& store) { store.settle(opened, keep); }, resolver, answer);
        });
}

void GameServices::readSavedGame(const SavedGame& game, Answer<std::string> answer) {
    query<std::string>([name = game.name](ProfileStore& store) { return store.read(name); }, std::move(answer));
}

void GameServices::commitSavedGame(const SavedGame& game, std::string data, SavedGameDetails details, Done done) {
    request([game, data = std::move(data),
             details = std::move(details)](ProfileStore& store) { store.commit(game, data, details); },
            std::move(done));
}

void GameServices::deleteSavedGame(const SavedGame& game, Done done) {
    request([name = game.name](ProfileStore& store) { store.remove(name); }, std::move(done));
}

void GameServices::listSavedGames(Answer<std::vector<SavedGame>> answer) {
    query<std::vector<SavedGame>>(&ProfileStore::savedGames, std::move(answer));
}

template <class Result>
void GameServices::query(std::function<Result(ProfileStore&)> job, Answer<Result> answer) {
    const auto result = std::make_shared<Result>();
    request([result, job = std::move(job)](ProfileStore& store) { *result = job(store); },
            [result, answer = std::move(answer)](RequestStatus status) { answer(status, *result); });
}

void GameServices::request(Job job, Done done) {
    if (signedIn_)
        send(std::move(job), std::move(done));
    else
        answerLater(AuthenticationError, std::move(done));
}

/// A report that the store was too busy to take is tried again later; its answer has been given. So is one made while
/// a sign-in waits for the store.
void GameServices::report(Job job, Done done) {
    const auto keep = [this, job](RequestStatus status) {
        if (status == TimeoutError) {
            keepForLater();
            keptReports_.push_back(job);
        }
    };
    if (!signedIn_ && keptSignIn_) {
        keep(TimeoutError);
        return answerLater(TimeoutError, std::move(done));
    }
    request(job, [keep, done = std::move(done)](RequestStatus status) {
        keep(status);
        done(status);
    });
}

void GameServices::keepForLater() {
    if (!keptSignIn_ && keptReports_.empty())
        nextTryOfKept_ = Time::realTime() + keptReportsInterval;
}

void GameServices::run(Phase phase) {
    if (phase != Phase::Callbacks || (!keptSignIn_ && keptReports_.empty()) || Time::realTime() < nextTryOfKept_)
        return;
    nextTryOfKept_ = Time::realTime() + keptReportsInterval;
    // The reports wait for the sign-in, which sends them when it succeeds.
    if (keptSignIn_) {
        if (!std::exchange(retryingSignIn_, true))
            trySignIn(*keptSignIn_, false);
        return;
    }
    for (Job& job : std::exchange(keptReports_, {}))
        report(std::move(job), [](RequestStatus) {});
}

void GameServices::send(Job job, Done done) {
    worker_.post([this, store = setup_.store, debugLog = setup_.debugLog, job = std::move(job),
                  done = std::move(done)]() mutable {
        const RequestStatus status = perform(store, job);
        if (debugLog)
            logInfo("Game services: a request ended with {}", enumName(status));
        answerLater(status, std::move(done));
    });
}

void GameServices::answerLater(RequestStatus status, Done done) const {
    mainThread_.post([status, done = std::move(done)] { done(status); });
}

// Each request has a connection of its own, so a store that is mended or replaced works again at once.
RequestStatus GameServices::perform(const std::filesystem::path& store, const Job& job) {
    // Behind a lock that stays, a queue of requests must not each wait in turn: quitting waits for them all.
    const bool patient = !std::exchange(storeWasBusy_, false);
    try {
        ProfileStore profile(store, patient ? waitForLocks : std::chrono::milliseconds(0));
        job(profile);
        return Success;
    } catch (const std::exception& error) {
        logWarning("Game services: {}: {}", store.string(), error.what());
        storeWasBusy_ = dynamic_cast<const DatabaseBusy*>(&error) != nullptr;
        return storeWasBusy_ ? TimeoutError : InternalError;
    }
}

}  // namespace tq
