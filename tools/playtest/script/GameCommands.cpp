#include "core/GameController.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "platform/base/EnumNames.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

std::string_view flightState() {
    if (game().isLevelWon)
        return "won";
    if (game().rocket->isRocketExploded)
        return "crashed";
    return game().blockyTimer ? "countdown" : "flying";
}

/// As if it had been picked from its list, whether or not it is open yet.
const ScriptCommand level("level KEY", [](Script& script, Words& words) {
    const std::string_view key = words.word();
    const int packId = GameController::getResourceLevelPackId(key);
    game().tqTitleMeshScript->Hide();
    game().ToolCanvas->setMainMenuScreen(false);
    game().CloseTutorial();
    if (const auto background = GameController::backgroundOfLevelPack(packId))
        game().SetBackground(*background, true, true);
    if (!game().LoadLevel(packId, GameController::getResourceLevelId(key), true, false))
        fail("there is no level {}", key);
    Time::setScale(1);
    script.driver.runFrames(1);
});

const ScriptCommand state("state", [](Script& script, Words&) {
    std::string line = "screen=" + enumName(game().CurrentScreen());
    if (isPlayScreen(game().CurrentScreen())) {
        const Vec2 place = game().rocket->RocketBody->position2D();
        line +=
            fmt::format(" level={} flight={} x={:.1f} y={:.1f} time={:.2f} best={:.3f}",
                        GameController::getResourceLabyrinthLevelName(game().currentLevelPackId, game().currentLevelId),
                        flightState(), place.x, place.y, game().Timer->timePassed,
                        game().getBestLevelTime(game().currentLevelPackId, game().currentLevelId));
    }
    script.print(fmt::format("{} message={:?} toast={:?}", line, MessageText::currentText(), Toast::currentText()));
});

}  // namespace
}  // namespace tq
