/*
 * Flies a route through the running game and reports how it went. Once a level is loaded, fly
 * waits out the countdown and any tutorial, builds a Pilot on the rocket and then repeats one
 * cycle: the pilot decides, Hands turns the decision into input events, and up to six frames run.
 * The functions share the state behind game(), so loading has to come first. An Error thrown
 * inside the cycle becomes the failure text of the result, while one thrown before it reaches the
 * caller.
 */
#include "playtest/pilot/Flight.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/scene/Clock.h"
#include "platform/system/Display.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/senses/CrashWitness.h"

namespace tq {
namespace {

constexpr int framesPerDecision = 6;
// With decisions 0.1 s apart this is 1/60 s, about 0.0167.
constexpr double frameLength = double(decisionInterval) / framesPerDecision;

/// Presses and releases the two controls.
class Hands {
public:
    Hands(Driver& driver, PilotDevice device) : driver_(driver), device_(device) {}
    // Lets go of whatever is still held, also when an exception ends the flight or the tutorial.
    ~Hands() { fire({}); }

    // Sends an event only for a control that changes. `keys_` is stored after the swap, so it
    // describes the keys themselves and not the engines that the pilot asked for.
    void fire(Engines engines) {
        if (game().global.controlsInverse)
            std::swap(engines.left, engines.right);
        if (engines.left != keys_.left)
            driver_.feed(press(true, engines.left));
        if (engines.right != keys_.right)
            driver_.feed(press(false, engines.right));
        keys_ = engines;
    }

private:
    InputEvent press(bool left, bool down) {
        // The two touches have different ids, so both halves of the screen can be held at once.
        if (device_ == PilotDevice::Touch)
            return TouchEvent{left ? 0 : 1, Vec2(display().renderSize()) * Vec2(left ? 0.25f : 0.75f, 0.5f), down};
        if (device_ == PilotDevice::Gamepad)
            return GamepadButtonEvent{driver_.gamepad(),
                                      left ? GamepadButton::LeftShoulder : GamepadButton::RightShoulder, down};
        return KeyEvent{left ? Key::LeftArrow : Key::RightArrow, down};
    }

    Driver& driver_;
    PilotDevice device_;
    Engines keys_;
};

/// The game reads the keys after a frame's physics, so a step that is due in the next frame still has the old ones.
float keyDelay() {
    const Clock& clock = service<Clock>();
    // With steps of 0.02 s, a last step at 1.00 and a game time of 1.01, the next frame ends near
    // 1.027 and passes the step due at 1.02, so the delay is 0.02. The 1e-4 lets a step that falls
    // right at the frame's end count despite rounding.
    const bool stepIsDue = clock.gameTime + frameLength + 1e-4 >= clock.stepTime + Time::fixedDeltaTime;
    return stepIsDue ? Time::fixedDeltaTime : 0;
}

void passTutorial(Driver& driver, PilotDevice device) {
    using enum GameController::TutorialStep;
    constexpr int mostTries = 100;
    Hands hands(driver, device);
    for (int tries = 0; game().isTutorial && game().currentTutorialStep != LandHereCameraUsual; ++tries) {
        // A try takes 6 frames of pressing and 30 of release, so the limit comes after 3600
        // frames.
        if (tries == mostTries)
            fail("the tutorial does not go on from {}", enumName(game().currentTutorialStep));
        // Both controls are pressed except in the two steps that ask for one side, where the other
        // stays up.
        hands.fire({game().currentTutorialStep != TouchRightSide, game().currentTutorialStep != TouchLeftSide});
        driver.runFrames(framesPerDecision);
        hands.fire({});
        driver.runFrames(5 * framesPerDecision);
    }
    driver.runUntil([] { return game().currentCameraState == GameController::CameraState::FocusOnObject; });
}

void measureGap(const Airframe& airframe, FlightResult& result) {
    constexpr float widest = 40;
    const Vec2 center = airframe.center();
    const auto near = nearestSurface(center, widest / 2, airframe.obstacles());
    // The second ray starts at the rocket and runs along the normal of the nearest surface, away
    // from it. A wall 3 to the left and one 5 to the right give a gap of 8. Sums of 40 or more are
    // not recorded.
    const auto far = near ? raycast(center, center + near->normal * widest, airframe.obstacles()) : std::nullopt;
    if (far && near->distance + far->distance < result.narrowestGap.value_or(widest)) {
        result.narrowestGap = near->distance + far->distance;
        result.narrowestPlace = center;
    }
}

bool flightIsOver() {
    // The null test must come before the look at the rocket itself.
    return game().isLevelWon || !game().rocket || game().rocket->isRocketExploded;
}

}  // namespace

std::string FlightResult::summary() const {
    return won ? fmt::format("won {:.3f}", time) : "failed: " + failure;
}

void loadLevel(Driver& driver, std::string_view key) {
    GameController& controller = game();
    for (const LevelPack& pack : controller.levelPacksList) {
        for (const Level& level : pack.levelsList) {
            if (GameController::getResourceLabyrinthLevelName(pack.id, level.id) != key)
                continue;
            controller.enterLevelFromMainMenu(pack.id, level.id);
            // fly takes a time scale of 0 for a pause, so a level has to start at normal speed.
            Time::setScale(1);
            driver.runFrames(1);
            return;
        }
    }
    fail("there is no level {}", key);
}

void loadLevelOf(Driver& driver, const Route& route, std::string_view name) {
    // A route without a level of its own goes by its file name: "some/folder/01-16.txt" gives the
    // key "01-16".
    if (route.level.empty())
        return loadLevel(driver, std::filesystem::path(name).stem().string());
    // A course stands in for a level that has no tutorial and no hints.
    LevelPack& pack = game().levelPacksList.front();
    Level& standIn = pack.levelsList.at(1);
    standIn.prefabLevel = Template(route.level);
    loadLevel(driver, GameController::getResourceLabyrinthLevelName(pack.id, standIn.id));
}

void waitForControls(Driver& driver, PilotDevice device) {
    if (!isPlayScreen(game().CurrentScreen()) || flightIsOver())
        fail("no flight is about to begin");
    if (!driver.runUntil([] { return !game().blockyTimer; }))
        fail("the countdown does not end");
    if (game().isTutorial)
        passTutorial(driver, device);
}

FlightResult fly(Driver& driver, const Route& route, const FlightObserver& observer, PilotDevice device) {
    waitForControls(driver, device);
    const CrashWitness witness(*game().rocket);
    Pilot pilot(route, *game().rocket);
    Hands hands(driver, device);
    // The path starts with one point, so `path.back()` below is valid even if the first decision
    // throws.
    FlightResult result{.path = {pilot.airframe().center()}};
    const float start = Time::time();
    std::string reason;
    try {
        while (!flightIsOver()) {
            hands.fire(pilot.decide(result.time, keyDelay()));
            result.path.push_back(pilot.airframe().center());
            measureGap(pilot.airframe(), result);
            if (observer)
                observer(pilot, result.time);
            // Stops at the frame that ends the flight, so the time is not rounded up to a whole
            // decision.
            for (int frame = 0; frame < framesPerDecision && !flightIsOver(); ++frame)
                driver.runFrames(1);
            // Game time stands still at scale 0, and the loop would wait for an end that does not
            // come.
            if (Time::scale() == 0)
                fail("the game was paused");
            result.time = Time::time() - start;
        }
        reason = witness.causeOfCrash();
    } catch (const Error& error) {
        reason = error.what() + witness.lastTouch();
    }

    result.won = game().isLevelWon;
    if (!result.won) {
        const auto line = std::size_t(pilot.line());
        // The place comes from the path because the rocket may no longer exist.
        result.failure = fmt::format("{} at {:.1f} {:.1f} after {:.1f} s, on line {}: {}", reason, result.path.back().x,
                                     result.path.back().y, result.time, line, route.lines.at(line));
    }
    return result;
}

}  // namespace tq
