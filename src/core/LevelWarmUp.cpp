#include "core/LevelWarmUp.h"

#include "core/GameController.h"
#include "core/controller/LevelView.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Device.h"
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/system/HelperProcess.h"
#include "platform/system/OffscreenGraphics.h"

#include <cstdlib>

namespace tq {
namespace {

constexpr double frameLength = 1.0 / 60;

/// The first shows the level and its hints as it starts; the rest, its countdown and the effects that follow.
constexpr int framesPerLevel = 4;

/// With the whole level in view: the first frame moves the camera, the second draws what lies beyond the start.
constexpr int framesOfWholeLevel = 2;

/// Of the chapters, from the menu: their fade, and two frames more in which their cards stand still and are kept.
constexpr int framesOfChapters = 48;

void drawFrames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        useOffscreenGraphics();
        engine.runFrame(frameLength);
        finishDrawing();
    }
}

}  // namespace

int warmUpEveryLevel() {
    HelperProcess::becomeHelper();
    ::setenv("LP_NUM_THREADS", "2", 1);  // The player's game keeps the rest of the cores.

    Engine engine(1);
    display().setDrawing(true);
    renderSystem();
    useOffscreenGraphics();
    gl::device().setProgramForEachWay(true);
    scene().load("0");
    do
        drawFrames(engine, 1);
    while (scene().isLoading());
    // A card kept as a picture is painted into it and shown in ways of their own.
    game().ToolCanvas->PlayButtonTouched();
    drawFrames(engine, framesOfChapters);
    game().ToolCanvas->BackButtonTouched();
    drawFrames(engine, 1);

    for (const LevelPack& pack : game().levelPacksList) {
        for (const Level& level : pack.levelsList) {
            if (!game().enterLevelFromMainMenu(pack.id, level.id))
                return 1;
            drawFrames(engine, framesPerLevel);
            // What comes into view only in flight is drawn in ways of its own, such as a solid body among others.
            showWholeLevel();
            drawFrames(engine, framesOfWholeLevel);
        }
    }
    return 0;
}

}  // namespace tq
