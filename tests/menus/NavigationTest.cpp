/*
 * Drives the menus as a player would, pressing named buttons and going back, and checks the screen
 * reached along with its side effects: time scale, toasts, opened links, reported events and
 * layout. Most tests begin with startAt, whose argument picks mobile or desktop, and then set how
 * many levels are complete, since that decides what is unlocked. A later startAt in the same test
 * stands for a restart, after which only saved state remains. Order matters throughout, because
 * each press acts on the screen the one before it left.
 */
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/lists/LevelListItemScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/system/Host.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Text.h"
#include "support/MenuTest.h"

#include <iomanip>
#include <sstream>

namespace tq {
namespace {

using enum ScreenType;
using testing::HasSubstr;

// Rows count from 0, and an index beyond the list throws instead of reading past it.
Button& row(std::size_t index) {
    return game().ToolCanvas->levelItemsList.at(index)->get<Button>();
}

// Runs the same tour for each pairing of an input device with mobile or desktop.
class EveryScreen : public MenuTest, public testing::WithParamInterface<std::tuple<Device, bool>> {
protected:
    // Opens a screen and goes back, which must lead to where the visit began. A failed assertion
    // leaves only this helper, so the tour itself carries on.
    void visit(std::string_view button, ScreenType expected) {
        const ScreenType from = screen();
        press(button);
        ASSERT_EQ(screen(), expected) << button;
        goBack();
        ASSERT_EQ(screen(), from) << "back from " << button;
    }
};

TEST_P(EveryScreen, IsReachedAndLeftWithOneDeviceAlone) {
    // Chosen before the start, so that every press and step back uses this device.
    device = std::get<Device>(GetParam());
    startAt(std::get<bool>(GetParam()));
    // 19 is the least that opens both chapter two and the level generator on mobile; desktop needs
    // only 10 and 5.
    setProgress(19);
    visit("AboutButton", AboutScreen);
    visit("WorkshopButton", WorkshopScreen);
    visit("SettingsButton", SettingsScreen);

    press("PlayButton");
    visit("LevelEditorGeneratorHintButton", LevelsEditorGeneratorHintScreen);
    visit("LevelEditorGeneratorButton", LevelsEditorGeneratorScreen);
    visit("chapterTwoButton", LevelsScreen);
    // Not a visit, because the tour goes on from this list into a flight.
    press("chapterOneButton");
    press(row(0));
    ASSERT_EQ(screen(), PlayScreen);

    goBack();
    ASSERT_EQ(screen(), PlayPausedScreen);
    visit("SettingsButtonPauseMenu", SettingsScreen);
    visit("RecordGifButton", GifRecorderScreen);
    // Neither the settings nor the recorder may set the paused flight going again.
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(game().CameraUIWorldSpaceForeground->enabled());
    // Going back from the restarted flight pauses it, which is the screen this visit began on. The
    // next step back then resumes it.
    visit("RestartButton", PlayScreen);
    goBack();
    EXPECT_EQ(screen(), PlayScreen);
    EXPECT_EQ(Time::scale(), 1);

    goBack();
    press("MenuButton");
    EXPECT_EQ(screen(), LevelsScreen);
    EXPECT_TRUE(game().CameraUIWorldSpaceForeground->enabled());
    goBack();
    EXPECT_EQ(screen(), LevelPacksScreen);
    goBack();
    EXPECT_EQ(screen(), MainMenuScreen);
    // Stepping back as far as the main menu must stop there and not ask to quit.
    EXPECT_FALSE(Engine::current().quitRequested());
}

// Four devices times two variants make eight runs, with names such as TouchMobile.
INSTANTIATE_TEST_SUITE_P(
    Menus, EveryScreen,
    testing::Combine(testing::Values(Device::Mouse, Device::Keyboard, Device::Gamepad, Device::Touch), testing::Bool()),
    [](const auto& test) {
        return enumName(std::get<Device>(test.param)) + (std::get<bool>(test.param) ? "Mobile" : "Desktop");
    });

using Menus = MenuTest;

// Tries each gate one level short of its limit, where it must stay shut and say why, and again
// exactly at the limit.
TEST_F(Menus, EachGateOpensExactlyAtItsLimit) {
    struct Gate {
        const char* button;
        int onDesktop;
        int onMobile;
    };
    for (const bool mobile : {false, true}) {
        startAt(mobile);
        press("PlayButton");
        for (const Gate& gate : {Gate{"chapterTwoButton", 10, 19},
                                 {"chapterThreeButton", 20, 23},
                                 {"chapterFourButton", 30, 30},
                                 {"LevelEditorGeneratorButton", 5, 19}}) {
            SCOPED_TRACE(gate.button);
            const int limit = mobile ? gate.onMobile : gate.onDesktop;
            setProgress(limit - 1);
            press(gate.button);
            EXPECT_EQ(screen(), LevelPacksScreen);
            // On mobile, chapter two asks for all 19 levels of the first chapter and has its own
            // message. Its desktop limit of 10, which no other gate shares, picks it out.
            const bool needsWholeChapter = mobile && gate.onDesktop == 10;
            EXPECT_EQ(Toast::currentText(),
                      needsWholeChapter ? L::completeFirstChapter : L::format(L::completeAtLeastLevels, limit));

            setProgress(limit);
            press(gate.button);
            // Stops here if the gate stayed shut, since going back from the packs would leave for
            // the main menu and upset the gates that follow.
            ASSERT_NE(screen(), LevelPacksScreen);
            goBack();
        }
    }
}

TEST_F(Menus, HardcoreModeIsExplainedOnceAndCountsItsOwnProgress) {
    startAt(false);
    setProgress(43);
    press("PlayButton");
    // The lookup throws when there is no such control, so this shows that hardcore mode is not
    // offered at 43 levels.
    EXPECT_THROW(control("hardcoreButton"), Error);
    goBack();

    setProgress(44);
    press("PlayButton");
    press("okButton");
    press("hardcoreButton");
    EXPECT_THROW(control("okButton"), Error);
    // The 44 levels completed before do not count in hardcore mode, so chapter two is shut again
    // below.
    EXPECT_THAT(control("chapterOneButton").label().text(), HasSubstr("(0/19)"));
    press("chapterTwoButton");
    EXPECT_EQ(screen(), LevelPacksScreen);

    startAt(false);
    EXPECT_TRUE(game().global.hardcore);
    // The mode outlives a restart, but with one level too few, opening the level packs switches it
    // off.
    setProgress(43);
    press("PlayButton");
    EXPECT_FALSE(game().global.hardcore);
}

TEST_F(Menus, ALevelListOpensAtTheNextLevelAndRefusesLaterOnes) {
    startAt(false);
    setProgress(12);
    game().global.timerMode = TimerMode::Always;
    press("PlayButton");
    press("chapterOneButton");
    // With 12 levels complete, rows 0 to 11 are done, row 12 is next and row 13 is still locked.
    EXPECT_TRUE(row(12).isSelected());
    // Being selected is not enough: the list must also have scrolled so that the middle of the row
    // lies inside the clipped area.
    EXPECT_TRUE(row(12).rectTransform().inherited().clip->contains(row(12).rectTransform().screenRect().center()));
    EXPECT_THAT(row(11).object().get<LevelListItemScript>().text2->text(), HasSubstr("01:15:500"));

    press(row(13));
    EXPECT_EQ(screen(), LevelsScreen);
    EXPECT_EQ(Toast::currentText(), L::completeEarlierLevels);
}

TEST_F(Menus, ASkinThatIsNotEarnedIsOnlyShown) {
    startAt(false);
    setProgress(9);
    press("WorkshopButton");
    press("cosmicSkinButton");
    EXPECT_THAT(named("Requirement").get<Text>().text(), HasSubstr("(9/10)"));
    goBack();
    // One level short, the press shows the requirement but leaves the rocket's skin as it was.
    EXPECT_EQ(game().rocket->rocketType, RocketSkin::UsualSkin);

    setProgress(1, true);
    press("WorkshopButton");
    press("cosmicSkinButton");
    // Starting again shows that the earned skin was saved, not just worn for the session.
    startAt(false);
    EXPECT_EQ(game().global.rocketSkin, RocketSkin::CosmicSkin);
}

TEST_F(Menus, WhatAScreenBeganNeverActsOnTheNext) {
    startAt(false);
    auto& about = static_cast<Button&>(control("AboutButton"));
    // Two clicks in a row, with no frame between them for the first to take effect.
    about.onClick.emit();
    about.onClick.emit();
    runFrames(2);

    // Left before its link gets the focus, and while its panel fades: no key may open that link now.
    play("key Escape tap");
    play("key Return tap");
    runSeconds(1);
    EXPECT_THAT(host().opened, testing::IsEmpty());
    // A second panel opened by the double click would still be found here.
    EXPECT_FALSE(scene().findObject("AboutPanel"));
    EXPECT_NE(screen(), AboutScreen);
}

TEST_F(Menus, SettingsOverAPauseLeaveTheFlightsCameraAlone) {
    startAt(false);
    play("level 01-01\nwait 1");
    const float size = game().currentLandscapeCameraSize;
    goBack();
    press("SettingsButtonPauseMenu");
    // The first step back closes the settings, the second resumes the flight. The second of
    // running then gives any leftover camera change time to show.
    goBack();
    goBack();
    runSeconds(1);
    EXPECT_EQ(game().currentLandscapeCameraSize, size);
}

TEST_F(Menus, TheRatePanelLeadsToTheStoreOrBackToTheList) {
    startAt(true);
    play("level 01-01\nwait 1");
    game().ToolCanvas->ActivateRateGamePanel();
    runFrames(1);
    press("RateGameButton");
    EXPECT_THAT(host().opened, testing::ElementsAre(HasSubstr("store.example")));
    EXPECT_EQ(screen(), PlayScreen);
    EXPECT_THAT(files::read(folder.path() / "analytics.jsonl"),
                HasSubstr(R"({"event":"RateGamePanel","parameter":"RateGameButton","value":"")"));

    game().ToolCanvas->ActivateRateGamePanel();
    runFrames(1);
    goBack();
    // Without a rating, going back ends the flight at the level list, and time must be running
    // again.
    EXPECT_EQ(screen(), LevelsScreen);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Menus, EveryScreenButTheGifRecorderIsReported) {
    startAt(false);
    setProgress(1);
    press("PlayButton");
    press("chapterOneButton");
    press(row(1));
    for (const char* button :
         {"PauseButton", "RecordGifButton", "BackButton", "SettingsButtonPauseMenu", "BackButton", "ResumeButton"})
        press(button);

    // Collects the screen names from the log, one event to a line. Lines without the key are other
    // events and are skipped; std::quoted reads the name up to its closing quote, spaces included.
    std::vector<std::string> reported;
    std::istringstream log(files::read(folder.path() / "analytics.jsonl"));
    const std::string key = R"("screen":)";
    for (std::string line; std::getline(log, line);)
        if (const auto at = line.find(key); at != std::string::npos)
            std::istringstream(line.substr(at + key.size())) >> std::quoted(reported.emplace_back());
    // The recorder was opened from the pause and left again, yet the pause appears once before the
    // settings: neither the recorder nor the return from it is reported.
    EXPECT_THAT(reported,
                testing::ElementsAre("Main Menu", "Level Packs Menu", "Levels Menu", "Play Screen",
                                     "Play Paused Screen", "Settings Menu", "Play Paused Screen", "Play Screen"));
}

TEST_F(Menus, TheAboutPanelOpensItsLinksAndKeepsASecret) {
    startAt(false);
    press("AboutButton");
    for (const char* button : {"tarnwikButton", "moreOurGamesButton", "PrivacyPolicyButton", "CopyToClipboardButton"})
        press(button);
    // Four buttons but three links, because the last one fills the clipboard instead.
    EXPECT_THAT(host().opened,
                testing::ElementsAre("http://" + GameConfig::value("studioHost"), GameConfig::value("moreGamesLink"),
                                     GameConfig::value("privacyPolicyLink")));
    EXPECT_EQ(std::ranges::count(host().clipboard(), '\n'), 8);

    const Text& studio = named("tarnwikText").get<Text>();
    const Vec2 point = studio.rectTransform().screenRect().center();
    // The first two clicks leave the usual text in place; the third reveals the other one.
    for (const std::string* expected : {&L::theDevelopers, &L::theDevelopers, &L::thanksForFlying}) {
        play(fmt::format("mouse click {} {}", point.x, point.y));
        EXPECT_EQ(studio.text(), *expected);
    }
}

// The parameter is a language's number. Even numbers run as mobile and odd ones as desktop, so
// each language is laid out on one of the two.
class MenuLayout : public MenuTest, public testing::WithParamInterface<int> {
protected:
    void check(std::string_view button) {
        press(button);
        expectSoundLayout(button);
    }
};

TEST_P(MenuLayout, NothingIsClippedOrOutOfReach) {
    startAt(GetParam() % 2 == 0);
    setLanguage(static_cast<Language>(GetParam()));
    game().global.timerMode = TimerMode::Always;
    check("AboutButton");
    goBack();
    expectSoundLayout("main menu");
    press("WorkshopButton");
    check("cosmicSkinButton");
    goBack();

    // Enough for every gate, the highest being 30, and for hardcore mode at 44, whose explanation
    // the okButton closes.
    setProgress(51);
    check("PlayButton");
    check("okButton");
    for (const char* button : {"chapterTwoButton", "chapterThreeButton", "chapterFourButton",
                               "LevelEditorGeneratorHintButton", "LevelEditorGeneratorButton"}) {
        check(button);
        goBack();
    }
    check("chapterOneButton");
    press(row(0));
    check("PauseButton");
    goBack();
    game().ToolCanvas->ActivateRateGamePanel();
    runFrames(2);
    expectSoundLayout("rate panel");
    goBack();
    // Created directly from its prefab, so that no settings have to fail to load.
    game().ToolCanvas->prefabToolFailedLoadSettings.instantiate(&game().ToolCanvas->object());
    runFrames(2);
    expectSoundLayout("failed settings");
}

// The end of the range is left out, so the languages are 0 to 6.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLayout, testing::Range(0, 7),
                         [](const auto& test) { return enumName(static_cast<Language>(test.param)); });

}  // namespace
}  // namespace tq
