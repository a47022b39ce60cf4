/*
 * Checks the stopwatch, the countdown, the toast and the fit of the texts on the screen. The tests
 * fly plain levels, pause and resume with Escape at chosen moments, and then compare the stopwatch
 * with Time::scale, which is 0 while the game is frozen. Simulated seconds drive everything, so
 * the waits are picked to land clearly before or after a change.
 */
#include "core/ControllerTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "support/LayoutCheck.h"

namespace tq {
namespace {

class Hud : public ControllerTest {
protected:
    Hud() { startOnPlainLevels(); }

    static float toastAlpha() { return game().toast->object().get<CanvasGroup>().alpha; }
    static TimerScript& stopwatch() { return *game().Timer; }
    static bool shows(const Ref<Text>& text) { return text->object().activeInHierarchy(); }
};

TEST(TimeText, IsCutOffAndNeverRoundedUp) {
    EXPECT_EQ(TimerScript::GetTimeString(75.5f, false), "01:15:50");
    // Rounding would give a whole minute here.
    EXPECT_EQ(TimerScript::GetTimeString(59.999f, false), "00:59:99");
    EXPECT_EQ(TimerScript::GetTimeString(83.2049f, true), "01:23:204");
    // There is no field for hours; the minutes simply grow to three digits.
    EXPECT_EQ(TimerScript::GetTimeString(6000, true), "100:00:000");
}

TEST_F(Hud, TheTimerModeAndTheBestTimeDecideWhatTheStopwatchShows) {
    using enum TimerMode;
    // This is the one level flown here with a best time, so OnReplays shows the stopwatch there
    // and hides it in 01-02.
    game().global.bestTimesLevels["01-03"] = 20;
    const std::tuple<TimerMode, const char*, bool, bool> cases[] = {{OnReplays, "01-02", false, false},
                                                                    {OnReplays, "01-03", true, true},
                                                                    {Always, "01-02", true, false},
                                                                    {Never, "01-03", false, false}};
    for (const auto& [mode, level, running, best] : cases) {
        game().global.timerMode = mode;
        fly(level);
        runSeconds(0.5);
        EXPECT_EQ(shows(stopwatch().timerText), running) << level;
        EXPECT_EQ(shows(stopwatch().bestTimeText), best) << level;
        // The time runs in all four cases, even where it is not shown.
        EXPECT_NEAR(stopwatch().timePassed, 0.5f, 0.04f);
    }
}

TEST_F(Hud, TheStopwatchRestsThroughAPauseAndItsCountdownAndTurnsColourPastTheBestTime) {
    game().global.bestTimesLevels["01-02"] = 1;
    fly();
    // Half a second of flight, two seconds of pause, then 0.3 seconds into the countdown that
    // follows the resume. Of these the first half second alone may count.
    play("wait 0.5\nkey Escape tap\nwait 2\nkey Escape tap\nwait 0.3");
    EXPECT_EQ(Time::scale(), 0);
    waitOutCountdown();
    runFrames(2);
    EXPECT_NEAR(stopwatch().timePassed, 0.55f, 0.05f);
    EXPECT_EQ(stopwatch().timerText->color, stopwatch().TextBetterColor);
    // This takes the time from about 0.55 to about 1.15, past the best time of 1.
    runSeconds(0.6);
    EXPECT_EQ(stopwatch().timerText->color, stopwatch().TextWorseColor);
}

TEST_F(Hud, ACountdownThatEndsUnderThePauseMenuLeavesTheGameFrozen) {
    // The pause comes 0.2 seconds into the countdown, and the second of waiting lets it run out
    // beneath the menu.
    play("level 01-02\nwait 0.2\nkey Escape tap\nwait 1");
    EXPECT_FALSE(game().blockyTimer);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(stopwatch().object().activeSelf());

    play("key Escape tap\nwait 1");
    EXPECT_EQ(stopwatch().mode, TimerScript::Mode::Play);
}

TEST_F(Hud, APauseAndResumeInsideTheCountdownKeepsTheGameFrozenUntilTheControlsWork) {
    // At 0.8 seconds the countdown still runs, and the resume must not have set the game going
    // before it ends.
    play("level 01-02\nwait 0.3\nkey Escape tap\nkey Escape tap\nwait 0.5");
    EXPECT_TRUE(game().blockyTimer);
    EXPECT_EQ(Time::scale(), 0);

    waitOutCountdown();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(stopwatch().mode, TimerScript::Mode::Play);
}

TEST_F(Hud, APauseEarlyInTheTutorialDoesNotBringBackTheLastFlightsTime) {
    game().global.timerMode = TimerMode::Always;
    fly();
    // The first flight leaves about a second on the stopwatch, which the resume in 01-01 must not
    // show, even in the mode Always.
    play("wait 1\nlevel 01-01\nkey Escape tap\nkey Escape tap\nwait 1");
    EXPECT_FALSE(shows(stopwatch().timerText));
}

TEST_F(Hud, AToastHoldsFadesAndClears) {
    Toast::Show("A");
    runSeconds(1);
    // The new line also renews the time to hold: from second 1 the toast stays for two more, until
    // 3, and then fades for one. At 2.9 it is still opaque, and at 3.5 half gone.
    Toast::ShowAppend("B", 2, false);
    EXPECT_EQ(Toast::currentText(), "A\nB");
    runSeconds(1.9);
    EXPECT_EQ(toastAlpha(), 1);
    runSeconds(0.6);
    EXPECT_NEAR(toastAlpha(), 0.5f, 0.03f);

    Toast::Hide(true);
    // The clock of a hidden toast stands still, so after this second it comes back as faded as it
    // was.
    runSeconds(1);
    EXPECT_EQ(toastAlpha(), 0);
    Toast::Unhide();
    EXPECT_NEAR(toastAlpha(), 0.5f, 0.03f);

    // The remaining half of the fade is over, so the old lines are cleared and C stands alone.
    runSeconds(0.6);
    Toast::ShowAppend("C", 2, false);
    EXPECT_EQ(Toast::currentText(), "C");
}

TEST_F(Hud, OnlyAToastOnRealTimeRunsOutWhileTheGameIsFrozen) {
    Time::setScale(0);
    for (const bool onRealTime : {false, true}) {
        Toast::Show("A", 0.1f, onRealTime);
        // Holding for 0.1 and fading for 1 second takes 1.1 on real time, just less than this
        // wait.
        runSeconds(1.2);
        EXPECT_EQ(Toast::currentText().empty(), onRealTime);
    }
}

TEST_F(Hud, ItsLongestTextsFitEveryScreenInEveryLanguage) {
    // 3599 seconds are 59:59, which fills both fields of the best time.
    game().global.bestTimesLevels["01-02"] = 3599;
    fly();
    stopwatch().UpdateTimerTextWithHighestPrecision();
    // The loop ends at the first number without a name, so a language added at the end is checked
    // as well.
    for (int language = 0; isNamedValue(Language(language)); ++language) {
        L::init(Language(language));
        MessageText::Show(L::landRocketLandingPlatform, true);
        Toast::Show(fmt::format("{}\n{}\n{}", L::succesfulLanding, L::hardcoreModeUnlocked, L::cosmicSkinUnlockedHint));
        forEachScreenShape(
            [] { EXPECT_THAT(layoutProblems(&named("Hud")), testing::IsEmpty()) << L::lang_initialized; });
    }
}

}  // namespace
}  // namespace tq
