/*
 * Checks which leaderboards and achievements the game reports after a flight, by reading them from
 * the log while signed in to the games service. A flight is passed as a function to a recorder,
 * which listens, runs it and returns the ids in order.
 */
#include "core/rocket/RocketTest.h"
#include "platform/base/Log.h"
#include "services/games/GPG.h"

namespace tq {
namespace {

using testing::ElementsAre;

class RocketReportsTest : public RocketTest {
protected:
    void SetUp() override {
        start();
        if (!GPG::isSigned())
            GPG::SignIn();
        // Reports are expected only once signed in, so a failed sign-in stops the test here.
        ASSERT_TRUE(driver->runUntil(GPG::isSigned));
    }

    /// The leaderboards and achievements that are told of `flight`, in order.
    std::vector<std::string> reportsOf(const std::function<void()>& flight) {
        std::vector<std::string> ids;
        const LogListener listener([&](LogLevel, std::string_view line) {
            if (line.starts_with("Achievement ") || line.starts_with("Leaderboard ")) {
                // Keeps the second word: "Leaderboard leaderboard.01-01 ..." gives
                // "leaderboard.01-01". If no further space follows, the rest of the line is kept.
                line.remove_prefix(line.find(' ') + 1);
                ids.emplace_back(line.substr(0, line.find(' ')));
            }
        });
        flight();
        // Leaves time for reports that come after the end, while the listener is still alive.
        runFrames(10);
        return ids;
    }

    std::vector<std::string> reportsOfLandingOn(int levelPackId, int levelId) {
        return reportsOf([&] {
            touchDown({0, 1.5f});
            // The ids follow touchDown because its loading of the ground resets them to 1.
            game().currentLevelPackId = levelPackId;
            game().currentLevelId = levelId;
            runUntilEnd();
        });
    }
};

TEST_F(RocketReportsTest, AWinPostsItsTimeAndUnlocksWhatItsLevelAndModeEarn) {
    EXPECT_THAT(reportsOfLandingOn(1, 1), ElementsAre("leaderboard.01-01", "achievement.first-steps"));
    EXPECT_THAT(reportsOfLandingOn(game().generatorEditorLevelPackId, 1), ElementsAre());
    game().global.hardcore = true;
    EXPECT_THAT(reportsOfLandingOn(1, 1), ElementsAre("leaderboard.01-01"));
    EXPECT_THAT(reportsOfLandingOn(3, 10), ElementsAre("leaderboard.03-10", "achievement.chapter-3-on-hardcore"));
}

TEST_F(RocketReportsTest, ALandingWithoutLegsIsExtreme) {
    const auto reports = reportsOf([&] {
        loadGround();
        runSeconds(2);
        launch({0, 300});
        rocket().LeftLegHingeJoint->breakForce = 0;
        // Long enough for the second leg to drop by itself after the first.
        runSeconds(3.1);
        launch({40, sittingHeight + 0.05f}, {0, -2.5f});
        runUntilEnd();
    });
    EXPECT_THAT(reports, testing::Contains("achievement.extreme-landing"));
}

TEST_F(RocketReportsTest, OnlyAWreckCountsTowardsTheCrashAchievements) {
    game().global.bestTimesLevels["01-01"] = 9;
    const auto endFlightAt = [&](Vec2 place) {
        return reportsOf([&] {
            loadGround();
            launch(place);
            runUntilEnd();
        });
    };
    // Both places lie beyond the platform, which spans x = -20 to 60, so neither flight can land.
    EXPECT_THAT(endFlightAt({500, 10}),
                ElementsAre("achievement.only-forward-no-step-back", "achievement.never-give-up", "leaderboard.01-01"));
    EXPECT_THAT(endFlightAt({-100, -55}), ElementsAre("leaderboard.01-01"));
}

}  // namespace
}  // namespace tq
