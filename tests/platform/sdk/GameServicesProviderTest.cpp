/*
 * Sends requests to the game services and checks the answers and what the store keeps. Requests
 * are worked on by another thread, and their answers arrive during a frame, so the fixture's ask
 * turns each into a plain call by running frames until its handler was called. Several tests hold
 * the store's lock through a second Database connection to force timeouts, then pass game time in
 * frames of 10 seconds to bring on the next try. The saved games are tested through the services
 * and once through ProfileStore directly.
 */
#include "platform/sdk/games/GameServices.h"
#include "platform/sdk/games/ProfileStore.h"
#include "platform/system/Files.h"

#include <gmock/gmock.h>

namespace tq {
namespace {

using enum RequestStatus;
using Side = SavedGameConflict::Side;
using testing::ElementsAre;

/// The provider alone, its thread running freely beside the frames.
class GameServicesProvider : public testing::Test {
protected:
    void SetUp() override {
        // The services are shared by the whole program, so they are started anew for each test,
        // with a store in that test's own folder. Only "thrice" counts steps, while "once" is
        // unlocked in one go.
        gameServices().start({.store = store,
                              .achievements = {{.id = "once"}, {.id = "thrice", .steps = 3}},
                              .leaderboards = [] { return std::vector<Leaderboard>{{"race"}}; }});
    }

    /// Makes a request whose last argument is its handler, and waits for the answer.
    template <class Result = bool, class Request, class... Args>
    std::pair<RequestStatus, Result> ask(Request request, Args... args) {
        // The handler fills this local by reference, which works because ask does not return
        // before it has run. Handlers that get no value besides the status leave a default Result,
        // such as false or an empty list.
        std::optional<std::pair<RequestStatus, Result>> answer;
        (gameServices().*request)(args...,
                                  [&, asker = std::this_thread::get_id()](RequestStatus status, auto... result) {
                                      EXPECT_EQ(std::this_thread::get_id(), asker);
                                      answer.emplace(status, Result(result...));
                                  });
        EXPECT_FALSE(answer) << "it answered at once";
        // Frames of 0 seconds let answers in but pass no game time, so no delayed try comes due
        // while a test waits.
        while (!answer)
            engine.runFrame(0);
        return *answer;
    }

    RequestStatus signIn() { return ask(&GameServices::signIn).first; }
    RequestStatus unlock(std::string id) { return ask(&GameServices::unlockAchievement, id).first; }
    // Each call adds two steps, so a second one overshoots the goal of three.
    RequestStatus count(std::string id) { return ask(&GameServices::incrementAchievement, id, 2).first; }
    RequestStatus score(std::string id, int value) { return ask(&GameServices::reportScore, id, value).first; }
    std::string read(const SavedGame& game) { return ask<std::string>(&GameServices::readSavedGame, game).second; }
    RequestStatus commit(const SavedGame& game, std::string data) {
        // The data serves as the description too, so a test can tell from the details which commit
        // it has opened.
        return ask(&GameServices::commitSavedGame, game, data, SavedGameDetails{data}).first;
    }

    /// The greater text wins each conflict.
    SavedGame open() {
        const auto resolver = [this](const SavedGameConflict& conflict) {
            // Notes each conflict as base first and unmerged second, which shows the order in
            // which they were settled.
            conflicts.push_back(conflict.baseData + " or " + conflict.unmergedData);
            return conflict.unmergedData > conflict.baseData ? Side::Unmerged : Side::Base;
        };
        // The apostrophe would end a text literal if the name were pasted into an SQL statement.
        return ask<SavedGame>(&GameServices::openSavedGame, "it's a save", resolver).second;
    }

    // The folder is declared first because store is built from its path; it is also destroyed
    // last, after the engine.
    files::TemporaryFolder folder;
    const std::filesystem::path store = folder.path() / "shared/store.sqlite";
    Engine engine;
    std::vector<std::string> conflicts;
};

TEST_F(GameServicesProvider, RefusesStrangersAndUnknownIds) {
    EXPECT_EQ(ask(&GameServices::signInSilently).first, AuthenticationError);
    EXPECT_EQ(unlock("once"), AuthenticationError);
    EXPECT_EQ(commit({"save"}, "data"), AuthenticationError);
    // Refused requests must not even create the store.
    EXPECT_FALSE(std::filesystem::exists(store));

    ASSERT_EQ(signIn(), Success);
    // Besides the two unknown ids, this tries the wrong call for each kind: "thrice" has steps and
    // cannot be unlocked outright, and "once" has none to count.
    for (const RequestStatus status : {unlock("other"), unlock("thrice"), count("once"), score("other", 1)})
        EXPECT_EQ(status, BadInputError);
}

TEST_F(GameServicesProvider, CountsStepsUpToTheGoalAndRanksScores) {
    signIn();
    const auto progress = [&] {
        return ask<std::vector<AchievementProgress>>(&GameServices::loadAchievements).second.at(0);
    };
    count("thrice");
    EXPECT_EQ(progress().steps, 2);
    EXPECT_FALSE(progress().unlocked);
    count("thrice");
    // 2 + 2 is held at the goal of 3, and reaching it unlocks the achievement.
    EXPECT_EQ(progress().steps, 3);
    EXPECT_TRUE(progress().unlocked);

    for (const int value : {900, 80, 900, 1000})
        score("race", value);
    std::vector<int> ranked;
    for (const Score& entry : ask<std::vector<Score>>(&GameServices::loadScores).second)
        ranked.push_back(entry.value);
    // The lower score ranks first, by number and not as text, where 1000 would precede 80. The
    // repeated 900 appears once.
    EXPECT_THAT(ranked, ElementsAre(80, 900, 1000));
}

TEST_F(GameServicesProvider, ReportsThatMeetALockedStoreArriveOnceItIsFree) {
    signIn();
    const auto stored = [&] {
        std::vector<int> values;
        for (const Score& entry : ask<std::vector<Score>>(&GameServices::loadScores).second)
            values.push_back(entry.value);
        return values;
    };
    const auto steps = [&] {
        const auto all = ask<std::vector<AchievementProgress>>(&GameServices::loadAchievements).second;
        return all.empty() ? 0 : all.front().steps;
    };
    {
        Database other(store, {});
        // The transaction keeps the file locked until other is closed at the end of the block,
        // which also rolls it back.
        other.run("BEGIN EXCLUSIVE");
        // A timeout here means that the report is kept for later, not that it is lost.
        for (const int value : {100, 200, 300})
            EXPECT_EQ(score("race", value), TimeoutError);
        EXPECT_EQ(count("thrice"), TimeoutError);
        engine.runFrame(10);
        EXPECT_EQ(stored(), std::vector<int>{}) << "still locked";
    }
    // The lock is gone, but ask runs only frames of 0 seconds, so the next try is not yet due. The
    // 10 seconds that follow bring it on.
    EXPECT_EQ(stored(), std::vector<int>{}) << "not yet tried again";
    engine.runFrame(10);
    EXPECT_THAT(stored(), ElementsAre(100, 200, 300));
    EXPECT_EQ(steps(), 2);

    engine.runFrame(10);
    EXPECT_EQ(steps(), 2) << "each is delivered once";
}

TEST_F(GameServicesProvider, ASignInThatMeetsALockedStoreTriesAgainAndBringsTheReportsMadeMeanwhile) {
    // RefusesStrangersAndUnknownIds writes no such file, and its silent sign-in gets
    // AuthenticationError.
    files::write(files::gameFolder() / "signed-in", "");
    std::vector<RequestStatus> answers;
    const auto answered = [&](std::size_t count) {
        // The limit is on the real clock, since these frames pass no game time. If an answer stays
        // away, the comparison fails instead of the test waiting forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answers.size() < count && std::chrono::steady_clock::now() < deadline)
            engine.runFrame(0);
        return answers;
    };
    // SQLite creates a missing file but not its folders, and other opens the store before any
    // sign-in has succeeded.
    std::filesystem::create_directories(store.parent_path());
    {
        Database other(store, {});
        other.run("BEGIN EXCLUSIVE");
        // This handler can be called twice, first with the timeout and again when a later try
        // succeeds, so answers has to outlive both.
        gameServices().signInSilently([&](RequestStatus status) { answers.push_back(status); });
        EXPECT_THAT(answered(1), ElementsAre(TimeoutError));
        EXPECT_FALSE(gameServices().isSignedIn());
        // While the sign-in is pending, a report is kept as if the player were signed in, but an
        // unknown id is still refused at once.
        EXPECT_EQ(score("race", 100), TimeoutError);
        EXPECT_EQ(unlock("other"), BadInputError);
        engine.runFrame(10);
        engine.runFrame(0);
        EXPECT_EQ(answers.size(), 1) << "a try that meets the lock again says nothing";
    }
    engine.runFrame(10);
    EXPECT_THAT(answered(2), ElementsAre(TimeoutError, Success));
    EXPECT_TRUE(gameServices().isSignedIn());
    const auto stored = [&] {
        std::vector<int> values;
        for (const Score& entry : ask<std::vector<Score>>(&GameServices::loadScores).second)
            values.push_back(entry.value);
        return values;
    };
    // Gives the reports kept during the sign-in a frame to be sent before the scores are read.
    engine.runFrame(0);
    EXPECT_THAT(stored(), ElementsAre(100));
    engine.runFrame(10);
    EXPECT_THAT(stored(), ElementsAre(100)) << "each is delivered once";
    EXPECT_EQ(answers.size(), 2);
}

TEST_F(GameServicesProvider, StaleCommitsComeBackAsConflictsAtTheNextOpen) {
    signIn();
    const SavedGame empty = open();
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // Neither that byte nor 0xFF may be lost in the store.
    const std::string binary("c\0\xFF", 3);
    // All three commits start from the same opened state. The first becomes the base; the other
    // two are stale, yet they succeed and wait as conflicts, so reading still gives "b".
    for (const std::string& data : {std::string("b"), binary, std::string("a")})
        EXPECT_EQ(commit(empty, data), Success);
    EXPECT_EQ(read(empty), "b");

    const SavedGame settled = open();
    // The binary text begins with "c" and beats "b", then stays as the base against "a".
    EXPECT_THAT(conflicts, ElementsAre("b or " + binary, binary + " or a"));
    EXPECT_EQ(read(settled), binary);

    conflicts.clear();
    // The commit starts from the state just settled, so the next open finds nothing to resolve.
    commit(settled, "d");
    EXPECT_EQ(open().details.description, "d");
    EXPECT_THAT(conflicts, ElementsAre());
}

TEST_F(GameServicesProvider, AConflictThatTwoSettleAtOnceLosesNothing) {
    ProfileStore profile(store, {});
    profile.commit({"save"}, "base", {});
    profile.commit({"save"}, "unmerged", {});
    // Both decisions below rest on this one view of the conflict. The first keeps "base" and
    // settles it; the second comes too late and must not replace the result with "unmerged".
    const ProfileStore::Opened seenByBoth = profile.open("save");
    profile.settle(seenByBoth, Side::Base);
    profile.settle(seenByBoth, Side::Unmerged);
    EXPECT_EQ(profile.read("save"), "base");
}

TEST_F(GameServicesProvider, ABadStoreGivesFailuresAndIsLeftAsItIs) {
    signIn();
    {
        Database other(store, {});
        other.run("BEGIN EXCLUSIVE");
        EXPECT_EQ(unlock("once"), TimeoutError);
        EXPECT_EQ(score("race", 1), TimeoutError);
    }
    // Shows that the store works again once the lock is gone, so the failures below come from the
    // bytes written over it.
    EXPECT_EQ(unlock("once"), Success);

    // A later write version in the header makes the file read-only, even for a user whom permissions do not stop.
    std::string readOnly = files::read(store);
    // Byte 18 of an SQLite header is the write version, for which 1 and 2 are defined.
    readOnly[18] = 3;
    const std::string truncated = readOnly.substr(0, 5000);
    // The three stores are one that can be read but not written, one cut off after its header, and
    // one with no valid header at all.
    for (const std::string& bytes : {readOnly, truncated, std::string(4096, 'x')}) {
        files::write(store, bytes);
        EXPECT_EQ(score("race", 1), InternalError);
        EXPECT_EQ(commit({"save"}, "data"), InternalError);
        // The file must match byte for byte: a damaged store is neither repaired nor replaced by
        // an empty one.
        EXPECT_EQ(files::read(store), bytes);
    }
    gameServices().signOut();
    // The store still holds the last of the three contents, so a new sign-in fails on it and
    // leaves the player signed out.
    EXPECT_EQ(signIn(), InternalError);
    EXPECT_FALSE(gameServices().isSignedIn());
}

}  // namespace
}  // namespace tq
