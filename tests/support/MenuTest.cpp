/*
 * Drives the menus through simulated input of the chosen device and checks the layout of what
 * shows. A press by name first looks the control up, then either walks the focus to it or points
 * at its centre, and ends by waiting out the fade, so the next step meets a settled screen. Tests
 * must start the game before they look for controls.
 */
#include "support/MenuTest.h"

#include "core/L.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "support/LayoutCheck.h"

namespace tq {
namespace {

constexpr double fadeSeconds = 0.8;

}  // namespace

void MenuTest::startAt(bool mobile) {
    options.mobile = mobile;
    start();
    // The consent is written to the save before the second start, so that the game passes this
    // screen by itself; a start that shows another screen skips this.
    if (screen() == ScreenType::ConsentPersonalizedAdsScreen) {
        game().global.consentPersonalizedAdsShown = true;
        Global::Save(game().global, true, false);
        start();
    }
    runSeconds(fadeSeconds);
}

Selectable& MenuTest::control(std::string_view name) {
    // The first exact match wins, so a later control of the same name can't be reached by name.
    for (Selectable* candidate : scene().findAll<Selectable>())
        if (candidate->object().name == name)
            return *candidate;
    fail("no control named {} is showing on {}", name, enumName(screen()));
}

void MenuTest::press(std::string_view name) {
    press(control(name));
}

void MenuTest::press(Selectable& target) {
    if (device == Device::Keyboard || device == Device::Gamepad) {
        moveFocusTo(target);
        play(device == Device::Keyboard ? "key Return tap" : "gamepad South tap");
    } else {
        scrollIntoView(target.rectTransform(), true);
        runFrames(1);
        // Read only after the scroll and a frame, so that the point is where the control has come
        // to lie.
        const Vec2 point = target.rectTransform().screenRect().center();
        play(fmt::format("{} {} {}", device == Device::Mouse ? "mouse click" : "touch 0 tap", point.x, point.y));
    }
    runSeconds(fadeSeconds);
}

// Tries every direction from every control that has been reached, until one leads to the target.
void MenuTest::moveFocusTo(Selectable& target) {
    ASSERT_TRUE(eventSystem().selected()) << "nothing has the focus on " << enumName(screen());
    std::vector<Selectable*> reached{eventSystem().selected()};
    // The list grows during the loop, hence the index. A control enters it once, so the search
    // ends after at most four taps for each.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const char* direction : {"Up", "Down", "Left", "Right"}) {
            if (target.isSelected()) {
                EXPECT_TRUE(eventSystem().focusShows());
                return;
            }
            // The tap before may have moved the focus away, so each direction starts from the same
            // control again.
            reached[i]->select();
            // The format is picked at run time, which fmt's compile-time check of format strings
            // doesn't allow without the wrapper.
            play(fmt::format(device == Device::Keyboard ? fmt::runtime("key {} tap")
                                                        : fmt::runtime("gamepad Dpad{} tap"),
                             direction));
            if (Selectable* next = eventSystem().selected(); next && std::ranges::count(reached, next) == 0)
                reached.push_back(next);
        }
    }
    ASSERT_TRUE(target.isSelected()) << "the focus cannot reach " << target.object().path();
}

void MenuTest::goBack() {
    // The pointer devices have no key for this and press a button on the screen, and that press
    // already waits for the fade.
    if (device == Device::Mouse || device == Device::Touch) {
        const bool paused =
            screen() == ScreenType::PlayPausedScreen || screen() == ScreenType::EditorGeneratorPlayPausedScreen;
        press(paused ? "ResumeButton" : (isPlayScreen(screen()) ? "PauseButton" : "BackButton"));
        return;
    }
    play(device == Device::Keyboard ? "key Escape tap" : "gamepad East tap");
    runSeconds(fadeSeconds);
}

void MenuTest::setLanguage(Language language) {
    game().global.language = language;
    L::init(language);
    // Comes after L::init, so that the levels are set up with the new language in place.
    game().SetLevels();
}

void MenuTest::expectSoundLayout(std::string_view what) {
    // EXPECT lets the remaining shapes run after a failure, so one call reports the faults of them
    // all.
    forEachScreenShape([&] { EXPECT_THAT(layoutProblems(), testing::IsEmpty()) << what; });
}

}  // namespace tq
