/*
 * Script commands that report on the running game, choose its level and mode, and let the pilot
 * fly. Each constant registers its command when it is constructed, and the script runner finds it
 * by the first word of its usage. The reports print one line of name=value pairs, while a flight
 * prints a summary or fails.
 */
#include "core/GameController.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "platform/system/Files.h"
#include "playtest/pilot/Flight.h"
#include "playtest/script/Script.h"

#include <fmt/format.h>

namespace tq {
namespace {

std::string currentLevelKey() {
    return GameController::getResourceLabyrinthLevelName(game().currentLevelPackId, game().currentLevelId);
}

const ScriptCommand state("state", [](Script& script, Words&) {
    const int errors = script.driver.errorCount();
    // Without a game controller there is no screen or level to ask for, but errors can still be
    // counted.
    if (!GameController::instance)
        return script.print(fmt::format("errors={}", errors));
    // The rocket is checked before its state, so a screen without one reports crashed=0. The toast
    // is printed quoted and escaped, which keeps the report on one line even if the text has a
    // line break.
    script.print(fmt::format("screen={} level={} won={:d} crashed={:d} errors={} toast={:?}",
                             enumName(game().CurrentScreen()), currentLevelKey(), game().isLevelWon,
                             game().rocket && game().rocket->isRocketExploded, errors, Toast::currentText()));
});

const ScriptCommand flight("flight", [](Script& script, Words&) {
    const Vec2 place = game().rocket->RocketBody->position2D();
    script.print(fmt::format("x={:.1f} y={:.1f} countdown={:d} time={:.2f} best={:.3f} message={:?}", place.x, place.y,
                             bool(game().blockyTimer), game().Timer->timePassed,
                             game().getBestLevelTime(game().currentLevelPackId, game().currentLevelId),
                             MessageText::currentText()));
});

const ScriptCommand level("level KEY", [](Script& script, Words& words) { loadLevel(script.driver, words.word()); });

// The fly command reads this setting when it parses its route, so it has to be set before.
const ScriptCommand hardcore("hardcore true|false",
                             [](Script&, Words& words) { game().global.hardcore = words.next<bool>(); });

const ScriptCommand flyLevel("fly [touch|gamepad] [FILE.route]", [](Script& script, Words& words) {
    // The device may be left out: "fly touch" uses touch, and a plain "fly" uses the keys with the
    // route that belongs to the current level.
    const PilotDevice device = words.accept("touch")
                                   ? PilotDevice::Touch
                                   : (words.accept("gamepad") ? PilotDevice::Gamepad : PilotDevice::Keys);
    const std::filesystem::path file = routeFile(words.atEnd() ? currentLevelKey() : std::string(words.rest()));
    const Route route = Route::parse(files::read(file), game().global.hardcore, file.filename().string());
    const FlightResult result = fly(script.driver, route, {}, device);
    // A lost flight fails the command, and so ends the script that contains it.
    if (!result.won)
        fail("{}", result.failure);
    script.print(fmt::format("{} {}", currentLevelKey(), result.summary()));
});

}  // namespace
}  // namespace tq
