/*
 * Clicks through the settings screen as a player does and checks the value in the running game,
 * the mark or label on the screen, and what is left after a new start. open() starts the game and
 * brings up the panel. closeAndRestart() leaves the screen first, which stores the choices, and
 * then calls open(); calling open() alone drops them. What a test puts into options counts from
 * the next start on, so it is set before that call.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/SettingsPanelScript.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/gl/Device.h"
#include "platform/system/Host.h"
#include "platform/system/OffscreenGraphics.h"
#include "platform/system/Parallel.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "support/GameTest.h"
#include "support/LayoutCheck.h"

namespace tq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Starts nothing by itself, so a test can set its options before it calls open() or start().
class SettingsTest : public GameTest {
protected:
    /// Starts the game, anew if it runs, and opens the settings.
    void open() {
        start();
        // A phone may stop at the question about ads instead of the main menu. The answer is saved
        // before the second start, which reads the record anew and then gets past it.
        if (game().CurrentScreen() == ScreenType::ConsentPersonalizedAdsScreen) {
            game().global.consentPersonalizedAdsShown = true;
            Global::Save(game().global, true, false);
            start();
        }
        play("click SettingsButton\nwait 0.3");
    }

    // The path keeps the click inside the settings panel, whatever else has a button of that name.
    // More presses than there are steps are a way to reach an end of a range.
    void press(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i)
            play(fmt::format("click SettingsPanel/{}", name));
    }

    // Escape comes first because leaving the screen is what saves the choices.
    void closeAndRestart() {
        play("key Escape tap");
        open();
    }

    // Searches the panel of the current run. A restart builds a new one, so tests ask again and
    // keep no reference across it.
    template <class T>
    static T& part(std::string_view name) {
        return Ref<SceneObject>(named("SettingsPanel").findDescendant(name))->get<T>();
    }

    static const Global& record() { return game().global; }
    static std::string label(std::string_view name) { return part<Text>(name).text(); }
    static bool shows(std::string_view name) { return part<RectTransform>(name).isShown(); }
};

TEST_F(SettingsTest, EveryChoiceIsStoredMarkedAndStillThereAfterARestart) {
    // The conditions capture nothing and look up the record and the panel when called, so the same
    // list serves before and after the restart.
    const std::pair<const char*, bool (*)()> choices[] = {
        {"ControlsInverseButton", [] { return record().controlsInverse; }},
        {"ManualButton", [] { return record().legDeployment == LegDeployment::Manual; }},
        {"NeverButton", [] { return record().timerMode == TimerMode::Never; }},
        {"ArrowSpeedButton", [] { return record().showCompassSpeed && !record().showCompassDistance; }},
        {"PauseTopRightButton", [] { return record().pausePosition == ButtonPosition::TopRight; }},
        {"VsyncButton", [] { return display().vSyncCount == 1; }},
        {"LanguageRuButton",
         [] { return L::lang_initialized == "RU" && label("SettingsText") == toUpper(L::settings); }},
    };
    open();
    for (const auto& [button, holds] : choices) {
        // Neither the value nor the mark may be there beforehand; a choice that was already the
        // default would prove nothing.
        EXPECT_FALSE(holds() || part<Button>(button).chosen) << button;
        press(button);
        EXPECT_TRUE(holds() && part<Button>(button).chosen) << button;
    }
    EXPECT_FALSE(part<Button>("OnReplayButton").chosen);
    // Russian was chosen last, so texts that were made in English, on the panel and in the level's
    // name, must have changed with it.
    EXPECT_EQ(label("NeverButtonText"), toUpper(L::never));
    EXPECT_EQ(game().getLevel(1, 1)->levelName, L::Tutorial);

    closeAndRestart();
    for (const auto& [button, holds] : choices)
        EXPECT_TRUE(holds() && part<Button>(button).chosen) << button;

    // Off hides the compass but keeps what it was set to show, so the speed chosen above is still
    // recorded.
    press("OffButton");
    EXPECT_TRUE(!record().showCompass && record().showCompassSpeed);
    // Starts anew without closing the screen, so the compass that was just switched off is back.
    open();
    EXPECT_TRUE(record().showCompass) << "nothing is saved while the screen is open";
}

TEST_F(SettingsTest, VolumesReachTheMixer) {
    open();
    press("MusicIncreaseButton");
    EXPECT_EQ(label("MusicSliderText"), "100%");
    // A step is 10%, so ten of them lead from 100% to 0%.
    press("MusicDecreaseButton", 10);
    part<Slider>("SoundSlider").setValue(0.35f);
    press("SoundIncreaseButton");
    // The first pass checks the running game and the second the one after a restart, as
    // closeAndRestart() runs at the end of each pass.
    for (int run = 0; run < 2; ++run, closeAndRestart()) {
        EXPECT_FLOAT_EQ(audioMixer().getFloat("musicVol"), -120);
        // 35% and one step make 45%, and 40 × log10(0.45) is -13.87. Zero has no logarithm, so
        // silence is the fixed -120 above.
        EXPECT_NEAR(audioMixer().getFloat("soundsVol"), -13.87f, 0.01f);
        EXPECT_EQ(label("MusicSliderText") + label("SoundSliderText"), "0%45%");
    }
}

TEST_F(SettingsTest, AntialiasingAndUiSizeStepAndStopAtTheirEnds) {
    open();
    std::vector<int> levels;
    for (const char* way : {"Decrease", "Decrease", "Increase", "Increase", "Increase", "Increase"}) {
        press(fmt::format("Antialiasing{}Button", way));
        levels.push_back(display().antialiasing);
    }
    // The repeated 0 and the repeated 8 are presses at the ends, which must change nothing.
    EXPECT_THAT(levels, ElementsAre(0, 0, 2, 4, 8, 8));
    press("UIScaleDecreaseButton", 10);
    EXPECT_EQ(game().canvasScaler->referenceResolution, Vec2(1600));
    press("UIScaleIncreaseButton", 3);

    closeAndRestart();
    EXPECT_EQ(display().antialiasing, 8);
    EXPECT_EQ(label("AntialiasingValueText"), "8X");  // Without graphics, as asked.
    // A smaller reference resolution draws everything larger: 1600 / 1333.3 is 1.2, so three steps
    // up from the smallest size add a fifth.
    EXPECT_NEAR(game().canvasScaler->referenceResolution.x, 1333.3f, 0.1f);

    // The label says what is drawn: eight are more than the software renderer offers, and two may be fewer.
    useOffscreenGraphics();
    // Down and up again leaves the setting at 8 but has the label written anew, now with graphics
    // to ask.
    press("AntialiasingDecreaseButton");
    press("AntialiasingIncreaseButton");
    EXPECT_EQ(label("AntialiasingValueText"), "4X");
    press("AntialiasingDecreaseButton", 2);
    // The setting stays at the 2 that was chosen, whatever the label says is drawn.
    EXPECT_EQ(display().antialiasing, 2);
    EXPECT_EQ(label("AntialiasingValueText"), processorsAvailable() >= 10 ? "4X" : "FAST");

    // With fewer processors, two samples are one with the edges of shapes smoothed; off is one without.
    gl::device().offerFewerSamples();
    press("AntialiasingIncreaseButton");
    press("AntialiasingDecreaseButton");
    EXPECT_EQ(label("AntialiasingValueText"), "FAST");
    press("AntialiasingDecreaseButton");
    EXPECT_EQ(label("AntialiasingValueText"), "OFF");
}

TEST_F(SettingsTest, DraggingTheUiSizeDoesNotChaseItsOwnSlider) {
    open();
    // The mouse events below go to places on the screen, so the slider has to be in view before
    // its rectangle is read.
    scrollIntoView(part<RectTransform>("UIScaleSlider"), true);
    runFrames(1);
    const Rect slider = part<RectTransform>("UIScaleSlider").screenRect();
    driver->send(MouseMoveEvent{slider.center() - Vec2(slider.size().x * 0.27f, 0)});
    driver->send(MouseButtonEvent{MouseButton::Left, true});
    // The pointer goes from 23% to 26% of the slider's width and then rests with the button down.
    // A new UI size may move the slider under it; a value read again from the new place would
    // change from frame to frame, so five checks in a row expect the same 2.
    driver->send(MouseMoveEvent{slider.center() - Vec2(slider.size().x * 0.24f, 0)});
    for (int frame = 0; frame < 5; ++frame, runFrames(1))
        EXPECT_EQ(part<Slider>("UIScaleSlider").value(), 2);
}

TEST_F(SettingsTest, TheFullScreenBoxAlwaysShowsWhatIsOnScreen) {
    const auto state = [] { return std::pair(display().fullScreen, part<Button>("FullscreenButton").chosen); };
    open();
    EXPECT_EQ(state(), std::pair(true, true));

    // Asking for a size gives a window for this run. It must not be stored as the player's choice,
    // so full screen returns once the size is reset.
    options.size = IVec2(1280, 720);
    closeAndRestart();
    EXPECT_EQ(state(), std::pair(false, false));
    options.size.reset();
    closeAndRestart();
    EXPECT_EQ(state(), std::pair(true, true)) << "a size holds for its own run only";

    // A click, unlike the size above, is a choice and outlasts the restart.
    press("FullscreenButton");
    EXPECT_EQ(state(), std::pair(false, false));
    closeAndRestart();
    EXPECT_EQ(state(), std::pair(false, false));
    EXPECT_FALSE(shows("ResolutionSlider") || shows("OrientationAutoButton") || shows("PrivacyPolicyButton"));
}

TEST_F(SettingsTest, APhoneHasResolutionOrientationAndThePrivacyPolicy) {
    options.mobile = true;
    open();
    EXPECT_FALSE(shows("FullscreenButton") || shows("VsyncButton"));
    press("PrivacyPolicyButton");
    EXPECT_THAT(host().opened, ElementsAre(HasSubstr("privacy")));

    // The slider counts in steps of 5%: 16 is 80% of 1280 x 720, which is 1024 x 576, and one step
    // less is 75%, or 960 x 540.
    part<Slider>("ResolutionSlider").setValue(16);
    runFrames(1);
    press("ResolutionDecreaseButton");
    runFrames(2);
    EXPECT_EQ(Toast::currentText(), "1024 x 576 => 960 x 540");
    press("OrientationAutoPortraitButton");
    for (int run = 0; run < 2; ++run, closeAndRestart()) {
        runFrames(2);
        // In portrait the same 75% is shown with its sides exchanged.
        EXPECT_EQ(label("ResolutionSliderText") + " " + label("resolutionValueText"), "75% 540x960");
        EXPECT_TRUE(display().autoRotation.toPortraitUpsideDown && !display().autoRotation.toLandscapeLeft);
    }
}

TEST_F(SettingsTest, HintsExplainTheCurrentChoiceAndDebugIsNotStored) {
    open();
    press("ControlsInverseButton");
    press("ControlsHintButton");
    // A desktop names the keys.
    EXPECT_EQ(Toast::currentText(), L::touchLeftScreenRightThrustPC + "\n" + L::touchRightScreenLeftThrustPC);
    press("ManualButton");
    press("LegDeploymentHintButton");
    EXPECT_EQ(Toast::currentText(), "Manual – " + L::legDeploymentManualHint);

    press("DebugButton");
    EXPECT_TRUE(game().FPSCounter->activeSelf() && game().versionText->object().activeSelf());
    // The other choices would be back after this restart; debug must not be.
    closeAndRestart();
    EXPECT_FALSE(game().isDebug);
}

TEST_F(SettingsTest, TheOverrideButtonSwitchesAntialiasingOffForGood) {
    // Emits the click from within the start, through the hook. The second start runs without it,
    // so the 0 found there must come from what the first one stored.
    options.prepare = [] { Template("ui/settings/msaa-override").instantiate().get<Button>().onClick.emit(); };
    start();
    options.prepare = {};
    start();
    EXPECT_EQ(display().antialiasing, 0);
    EXPECT_FALSE(GameController::MSAAOverrideDisable);
}

TEST_F(SettingsTest, TheScreenFitsInEveryLanguageAndShape) {
    for (const bool mobile : {false, true}) {
        // Set before open(), since phone and desktop panels show different options and the kind of
        // device is settled at the start.
        options.mobile = mobile;
        open();
        for (const char* language :
             {"Ru", "De", "Japanese", "ChineseSimplified", "SpanishSpain", "FrenchFrance", "En"}) {
            // Names the language in a failure, which the check inside the lambda does not know.
            SCOPED_TRACE(language);
            press(fmt::format("Language{}Button", language));
            forEachScreenShape([] { EXPECT_THAT(layoutProblems(&named("SettingsPanel")), ElementsAre()); });
        }
    }
}

TEST_F(SettingsTest, TheOlderPanelSavesSomeOptionsAtOnceAndTheRestOnClosing) {
    start();
    const Ref<SceneObject> panel = Template("ui-tests/older-settings").instantiate(&game().ToolCanvas->object());
    play("wait 0.2\nclick compass\nclick compass4\nclick controls\nclick RU\nclick FR\nclick antialiasing\nclick "
         "antialiasing3");
    // Reads the stored record, apart from the running one, while the panel is still open: compass,
    // controls and language are there already.
    const Global stored = Global::Load(false).value();
    EXPECT_TRUE(stored.showCompassSpeed && stored.controlsInverse);
    EXPECT_EQ(stored.language, Language::RU);
    EXPECT_EQ(named("controls").get<Button>().label().text(), toUpper(L::inverse));
    // The last option has been clicked, yet the running record still has 2. The 8 arrives when the
    // panel closes.
    EXPECT_EQ(record().antialiasing, 2);

    panel->get<SettingsPanelScript>().Close();
    // The panel is gone after a frame, and the reference then tests as false.
    runFrames(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Global::Load(false)->antialiasing, 8);
}

}  // namespace
}  // namespace tq
