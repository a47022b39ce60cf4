/*
 * Changes settings in the middle of a flight by way of the pause menu, and checks that the flight
 * follows them. choose() makes the whole trip for one button and comes back with the flight
 * running, so the tests then read the game's own objects. Choices add up within a test, so a case
 * also shows that the one before it has been undone.
 */
#include "core/ControllerTest.h"
#include "core/hud/Toast.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

/// A flight whose settings are changed from its pause menu.
class SettingsInFlight : public ControllerTest {
protected:
    SettingsInFlight() {
        startOnPlainLevels();
        fly();
    }

    // The way out is the last button pressed in the pause menu: ResumeButton goes on with the
    // flight, RestartButton begins the level again. Both are followed by a countdown, which has to
    // pass before keys and texts can be checked.
    void choose(std::string_view button, std::string_view wayOut = "ResumeButton") {
        play(fmt::format("click PauseButton\nclick SettingsButtonPauseMenu\nwait 0.3\nclick SettingsPanel/{}\nclick "
                         "BackButton\nclick {}",
                         button, wayOut));
        waitOutCountdown();
        runFrames(2);
    }

    // A hidden text may still hold its old words, so it counts as empty here.
    static std::string shownText(const Text& text) { return text.object().activeInHierarchy() ? text.text() : ""; }
};

TEST_F(SettingsInFlight, ThePauseButtonGoesToItsCorner) {
    for (const auto& [button, corner] : {std::pair("PauseTopRightButton", Vec2(1, 1)),
                                         {"PauseTopLeftButton", Vec2(0, 1)},
                                         {"PauseBottomRightButton", Vec2(1, 0)},
                                         {"PauseBottomLeftButton", Vec2(0, 0)}}) {
        choose(button);
        const Rect place = game().ToolCanvas->PauseButton->rectTransform().screenRect();
        // Picks the button's corner that faces the screen's corner and measures the gap between
        // them. For (1, 1) that is the button's maximum less the screen size, for (0, 0) its
        // minimum alone; both should be 9.
        const Vec2 inset = glm::abs(glm::mix(place.min, place.max, corner) - corner * Vec2(display().renderSize()));
        EXPECT_NEAR(inset.x, 9, 0.5f) << button;
        EXPECT_NEAR(inset.y, 9, 0.5f) << button;
    }
}

TEST_F(SettingsInFlight, TheBannerComesBackInTheLanguageChosenMeanwhile) {
    ASSERT_TRUE(game().LoadLevel(1, 2, true, false));
    runFrames(2);
    ASSERT_THAT(Toast::currentText(), testing::StartsWith("Chapter 1 Level "));
    // Written out without choose(), so the banner is read before the countdown has been waited
    // out.
    play("click PauseButton\nclick SettingsButtonPauseMenu\nwait 0.3\nclick SettingsPanel/LanguageFrenchFranceButton\n"
         "click BackButton\nclick ResumeButton");
    EXPECT_THAT(Toast::currentText(), testing::StartsWith("Chapitre 1 Niveau "));
}

TEST_F(SettingsInFlight, TheCompassShowsWhatWasChosen) {
    const std::tuple<const char*, bool, const char*> cases[] = {{"ArrowDistanceSpeedButton", true, "[0-9]+\n[0-9]+/s"},
                                                                {"OffButton", false, ""},
                                                                {"ArrowSpeedButton", true, "[0-9]+/s"},
                                                                {"ArrowButton", true, ""},
                                                                {"ArrowDistanceButton", true, "[0-9]+"}};
    for (const auto& [button, arrow, text] : cases) {
        choose(button);
        EXPECT_EQ(game().rocket->compassArrowRenderer->isActiveAndEnabled(), arrow) << button;
        // The pattern must match the whole text: "120\n14/s" fits the first case, and an empty
        // pattern accepts nothing but an empty text.
        EXPECT_THAT(shownText(*game().CompassText), testing::MatchesRegex(fmt::format("({})", text))) << button;
    }
}

TEST_F(SettingsInFlight, ControlsAndLegsFollowAtOnceAndTheTimerWithTheNextStart) {
    choose("ControlsInverseButton");
    play("key A down");
    EXPECT_EQ(engines(), "R");
    play("key A up");

    choose("ManualButton");
    // The legs may be in either state by now, so the test asks for a change, not for a fixed
    // state.
    const bool deployed = game().rocket->isLegsDeployed;
    play("key Space tap\nwait 0.2");
    EXPECT_NE(game().rocket->isLegsDeployed, deployed);

    // Leaves by RestartButton, because the timer takes up its mode when a level starts.
    choose("AlwaysButton", "RestartButton");
    EXPECT_NE(shownText(*game().Timer->timerText), "");
    choose("NeverButton", "RestartButton");
    EXPECT_EQ(shownText(*game().Timer->timerText), "");
}

}  // namespace
}  // namespace tq
