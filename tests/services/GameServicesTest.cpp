/*
 * Tests signing in, achievements, leaderboards and the screens that show them, mostly through the
 * same buttons a player presses. Results are read from the screen texts, the toasts, the log lines
 * and the store. Requests are answered later, so a test waits for the answers before it checks
 * them. Several tests start the game a second time to see what is remembered, such as being signed
 * in or having sent the scores.
 */
#include "platform/sdk/games/GameServices.h"
#include "core/hud/TimerScript.h"
#include "core/rocket/RocketScript.h"
#include "platform/base/Assets.h"
#include "platform/sdk/games/Database.h"
#include "services/ServicesTest.h"
#include "services/games/GPG.h"
#include "services/games/GPGSIds.h"
#include "support/LogLines.h"

#include <regex>

namespace tq {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using GameServicesTest = ServicesTest;

TEST_F(GameServicesTest, SignInWinSeeTheResultsAndSignOut) {
    startAt(false);
    press("SettingsButton");
    EXPECT_FALSE(offers("AchievementsButton"));
    press("SignInButton");
    EXPECT_EQ(takeToast(), L::GooglePlaySignedIn);
    goBack();

    play("level 01-01\nfly");
    // Read while the won level is still current, to be compared with the time that the leaderboard
    // shows later.
    const float best = game().getBestLevelTime(1, 1);
    goBack();
    press("SettingsButtonPauseMenu");
    press("AlwaysButton");  // Level rows show their leaderboards along with their times.
    press("AchievementsButton");
    EXPECT_THAT(play("texts"), AllOf(HasSubstr("1 of 13 unlocked"), HasSubstr("0 / 1000")));
    EXPECT_THAT(play("ui"), HasSubstr("First Steps | Complete the tutorial. | "));
    closeOverlay();
    goBack();
    press("MenuButton");
    press("LeaderboardButton");
    EXPECT_THAT(play("texts"), HasSubstr(fmt::format("Score \"{}\"", TimerScript::GetTimeString(best, true))));

    // The sign-in outlasts a restart and is renewed without a toast.
    startAt(false);
    EXPECT_TRUE(GPG::isSigned());
    EXPECT_EQ(takeToast(), "");
    press("SettingsButton");
    // While signed in, the same button signs out, and the next start must remember that as well.
    press("SignInButton");
    EXPECT_FALSE(offers("AchievementsButton"));
    startAt(false);
    EXPECT_FALSE(GPG::isSigned());
}

TEST_F(GameServicesTest, ReportsAreDroppedSignedOutAndTheFirstSignInSendsAllScores) {
    startAt(false);
    setProgress(3);
    LogLines log;
    // Sent while signed out, so it must be dropped for good: the log checked after the sign-in may
    // hold no achievement line.
    GPG::UnlockAchievement(GPGSIds::achievement_transformation);
    GPG::ShowAchievements();
    EXPECT_EQ(takeToast(), L::CannotShowAchievementsNotLoggedIn);

    // Asking for a leaderboard while signed out signs the player in but does not open the
    // leaderboard.
    GPG::ShowLeaderboard("leaderboard.01-01");
    awaitAnswers();
    EXPECT_TRUE(GPG::isSigned());
    EXPECT_FALSE(overlayIsUp());
    // Progress of three levels gives exactly three leaderboard lines, all sent by this first
    // sign-in.
    EXPECT_THAT(log.take(), AllOf(Contains(StartsWith("Leaderboard leaderboard.")).Times(3),
                                  Contains("Leaderboard leaderboard.01-16 Unlock: True"),
                                  Not(Contains(StartsWith("Achievement")))));
    EXPECT_TRUE(saved().alreadySentAllLeaderboardScores);

    startAt(false);
    play("level 01-01\nwait 0.1");
    game().rocket->ReplaceRocketBodyWithPieces();
    awaitAnswers();
    // After the restart the three scores are not sent again: the log has a single leaderboard
    // line, and the crash adds one step to an achievement.
    EXPECT_THAT(log.take(), AllOf(Contains(StartsWith("Leaderboard leaderboard.")).Times(1),
                                  Contains("Achievement achievement.never-give-up Increment: True")));
}

TEST_F(GameServicesTest, AStoreLockedAtTheStartTakesTheWinsOnceItIsFree) {
    // Another installation that shares the store holds it while this one starts.
    startAt(false);
    // Signing in before the lock matters, because the next start then tries to sign in by itself
    // and runs into it.
    GPG::SignIn();
    awaitAnswers();
    ASSERT_TRUE(GPG::isSigned());
    // Held in an optional so that reset can close the connection, which ends the open transaction
    // and frees the store.
    std::optional<Database> other(std::in_place, folder.path() / "game-services.sqlite", std::chrono::milliseconds(0));
    other->run("BEGIN EXCLUSIVE");
    startAt(false);
    awaitAnswers();
    EXPECT_FALSE(GPG::isSigned());
    other.reset();

    // The level is won while still signed out. The seconds that follow leave time for another
    // attempt to sign in, which then has to deliver the score.
    play("level 01-01\nfly");
    runSeconds(6);
    EXPECT_TRUE(GPG::isSigned());
    std::vector<Score> scores;
    // The callback fills a local variable by reference, so the answer must be awaited before the
    // scores are read.
    gameServices().loadScores([&](RequestStatus, const std::vector<Score>& all) { scores = all; });
    awaitAnswers();
    ASSERT_EQ(scores.size(), 1);
    EXPECT_EQ(scores[0].leaderboardId, "leaderboard.01-01");
    // Scores are whole milliseconds, rounded down: a time of 12.3456 s is stored as 12345.
    EXPECT_EQ(scores[0].value, int(std::floor(game().getBestLevelTime(1, 1) * 1000)));
}

TEST_F(GameServicesTest, ItsScreensKeepTheInputFromTheGameAndGiveTheFocusBack) {
    startAt(false);
    GPG::SignIn();
    for (const Device each : allDevices) {
        SCOPED_TRACE(enumName(device = each));
        press("SettingsButton");
        for (const char* opener : {"AchievementsButton", "LoadCloudSaveButton"}) {
            press(opener);
            EXPECT_TRUE(overlayIsUp());
            closeOverlay();
            EXPECT_FALSE(overlayIsUp());
            EXPECT_EQ(screen(), ScreenType::SettingsScreen);
            // After closing, the selection must be back on the button that opened the screen, or a
            // player with keys or a gamepad would lose their place.
            EXPECT_TRUE(control(opener).isSelected());
        }
        goBack();
    }

    GPG::ShowLeaderboards();
    // Opens a single leaderboard on top of the list, so two overlays are up.
    play("wait 0.1\nclick Leaderboard 52\nwait 0.1");
    EXPECT_THAT(play("texts"), HasSubstr("No time yet"));
    // Each Escape closes one overlay. The second closes the list and must not also reach the game,
    // where it could ask to quit.
    play("key Escape tap");
    EXPECT_EQ(scene().findAll<Overlay>().size(), 1U);
    play("key Escape tap");
    EXPECT_FALSE(overlayIsUp() || Engine::current().quitRequested());
}

TEST_F(GameServicesTest, ItsScreensFitInEveryLanguage) {
    startAt(true);
    setProgress(2);
    GPG::SignIn();
    press("SettingsButton");
    GPG::UnlockAchievement(GPGSIds::achievement_chapter_2_on_hardcore);
    // The question of the hard save is left unanswered, so that the layout is checked with it
    // open.
    press("HardSaveButton");
    for (const Language language : allLanguages) {
        SCOPED_TRACE(enumName(language));
        setLanguage(language);
        GPG::SignInCallback(true);
        // The toast of the sign-in is taken away before the layout is checked.
        takeToast();
        expectSoundLayout("the section");
        // The plus turns the lambda into a plain function pointer, without which the three entries
        // would have no common type for the list.
        for (const auto open :
             {GPG::ShowAchievements, GPG::CloudSavesShowSelectUI, +[] { GPG::ShowLeaderboard("leaderboard.01-16"); }}) {
            open();
            awaitAnswers();
            expectSoundLayout(play("ui"));
            play("key Escape tap");
        }
    }
}

TEST_F(GameServicesTest, EveryLanguageHasTheProvidersKeysAndPlaceholders) {
    // Reduces a language file to its keys and {0} placeholders in order of appearance. Comparing
    // these lists with the English one finds a missing key, an extra placeholder and a changed
    // order alike.
    const auto skeleton = [](Language language) {
        // Variants of a key by the plural category of a count are a language's own.
        const std::string file = std::regex_replace(assets::read(fmt::format("sdk/lang/{}.xml", enumName(language))),
                                                    std::regex(R"(<text key="[^"]+\.[a-z]+"[^>]*>)"), "");
        std::vector<std::string> parts;
        // Text between the matches is ignored, so translations may differ freely in their words.
        const std::regex keyOrPlaceholder(R"(key="[^"]+"|\{0\})");
        for (std::sregex_iterator match(file.begin(), file.end(), keyOrPlaceholder), end; match != end; ++match)
            parts.push_back(match->str());
        return parts;
    };
    for (const Language language : allLanguages)
        EXPECT_EQ(skeleton(language), skeleton(Language::EN)) << enumName(language);
}

TEST_F(GameServicesTest, TheAlternativeStoreBuildNeedsTheServicesApp) {
    options.scene = "";
    start();
    scene().load("1");
    // Set after the scene has loaded but before a frame runs, so the first frame already sees it.
    game().IsAmazonBuild = true;
    runFrames(1);
    EXPECT_FALSE(GPG::IsPlayServicesAvailable());
    GPG::SignIn();
    awaitAnswers();
    EXPECT_EQ(takeToast(), L::GooglePlaySignInFailed);
}

}  // namespace
}  // namespace tq
