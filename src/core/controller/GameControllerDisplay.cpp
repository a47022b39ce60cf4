/*
 * Applies the player's display settings and runs the blur behind the menus. Orientation,
 * resolution, vertical sync and interface scale are taken from the stored settings when their
 * method is called, with routines for what has to wait some frames. A blur change is one routine
 * that replaces any earlier one; as it switches the blur on or off, it also freezes or releases
 * the background, the clouds and whatever else moves in the world.
 */
#include "core/GameController.h"
#include "core/hud/Toast.h"
#include "menus/settings/SettingsPanelScript.h"
#include "objects/screen/BlurOptimizedScript.h"
#include "objects/sky/SunScript.h"
#include "platform/animation/Animator.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/ui/Canvas.h"

namespace tq {
namespace {

constexpr int lowestResolution = 50;
constexpr int fullResolution = 100;

bool isValidResolution(int percent) {
    return percent >= lowestResolution && percent <= fullResolution;
}

void rotateAutomatically(bool portrait, bool landscape) {
    // If just one kind is allowed, the screen is first turned to it; if both are, it stays as it
    // is. The permitted directions are set before automatic rotation begins, so that it starts out
    // with the right ones.
    if (portrait != landscape)
        display().setOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    display().autoRotation = {portrait, portrait, landscape, landscape};
    display().setOrientation(ScreenOrientation::AutoRotation);
}

void applyOrientation(Orientation orientation) {
    switch (orientation) {
    case Orientation::Auto: return rotateAutomatically(true, true);
    case Orientation::AutoPortrait: return rotateAutomatically(true, false);
    case Orientation::AutoLandscape: return rotateAutomatically(false, true);
    case Orientation::Portrait: return display().setOrientation(ScreenOrientation::Portrait);
    case Orientation::PortraitUpsideDown: return display().setOrientation(ScreenOrientation::PortraitUpsideDown);
    case Orientation::LandscapeLeft: return display().setOrientation(ScreenOrientation::LandscapeLeft);
    case Orientation::LandscapeRight: return display().setOrientation(ScreenOrientation::LandscapeRight);
    }
    // Every case returns, so this is reached by a value that has no case.
    fail("screenOrientation = {}", enumName(orientation));
}

Routine ShowResolutionAfterDelayCoroutine(IVec2 before) {
    constexpr float toastSeconds = 3;
    co_await nextFrame();
    // Read a frame after the change, so the message gives the size the display has by then, not
    // the one requested.
    const std::string change =
        fmt::format("{} x {} => {} x {}", before.x, before.y, display().width(), display().height());
    writeLog(LogLevel::Info, change);
    Toast::Show(change, toastSeconds, true);
}

Routine CallSetResolutionAfterTwoFramesCoroutine(Ref<GameController> game, int oldResolution) {
    co_await waitFrames(2);
    game->SetResolution(oldResolution);
}

Routine changeBlur(Ref<GameController> game, bool active, float startSize, float finalSize, float duration,
                   float delay) {
    // With neither delay nor duration there is no wait at all, and the change is made in one go.
    if (delay > 0 || duration > 0)
        co_await nextFrame();
    const float begin = Time::realTime() + delay;
    while (Time::realTime() < begin)
        co_await nextFrame();

    // The effect is switched on before a fade in but switched off after a fade out; otherwise the
    // fade would not be seen.
    if (active)
        game->setBlurActivated(true);
    while (Time::realTime() - begin < duration) {
        game->blurOptimized->blurSize = lerpClamped(startSize, finalSize, (Time::realTime() - begin) / duration);
        co_await nextFrame();
    }
    // The last frame of a fade falls short of the end, so the final size is set explicitly. A
    // duration of 0 skips the loop, and with it the division.
    game->blurOptimized->blurSize = finalSize;
    if (!active)
        game->setBlurActivated(false);
}

}  // namespace

void GameController::SetScreenOrientation() {
    const ScreenOrientation before = display().orientation();
    applyOrientation(global.screenOrientation);
    SettingsPanelScript::CheckResolutionAfterOrientationChange(before);
}

void GameController::SetResolution(int oldResolution) {
    if (global.resolution == oldResolution || !isValidResolution(global.resolution))
        return;
    // The render size is taken to be at the old percentage already, so it is scaled by the ratio:
    // from 100 to 50 a width of 1920 becomes 960, and from 50 to 100 it doubles again. An old
    // value out of range counts as 100.
    const double factor =
        double(global.resolution) / (isValidResolution(oldResolution) ? oldResolution : fullResolution);
    const IVec2 before = display().renderSize();
    display().setRenderSize({roundToInt(before.x * factor), roundToInt(before.y * factor)}, display().fullScreen);
    startRoutine(ShowResolutionAfterDelayCoroutine(before));
    modifiedResolution = true;
}

void GameController::SetResolutionWithTwoFrameDelay(int oldResolution) {
    startRoutine(CallSetResolutionAfterTwoFramesCoroutine(this, oldResolution));
}

void GameController::SetVSync() {
    display().vSyncCount = global.vsync ? 1 : 0;
}

void GameController::SetUIScale() {
    constexpr float smallestControls = 1600;
    constexpr float largestControls = 800;
    // A smaller reference resolution makes the controls larger. A scale of 0 gives 1600, 0.5 gives
    // 1200 and 1 gives 800.
    canvasScaler->referenceResolution = Vec2(lerpClamped(smallestControls, largestControls, global.uiScale));
}

void GameController::setBlurActivated(bool enabled) {
    blurOptimized->setEnabled(enabled);
    updateBackground = !enabled;
    holdWorld(enabled);
    // It is drawn after the blur, and would stand sharp among the menu's buttons.
    UICanvasWorldSpace->get<Canvas>().setEnabled(!enabled);

    std::vector<Ref<ParticleSystem>> clouds = sunScript->cloudsList;
    for (const SceneObject* tile : CloudsBottomTiling->children())
        if (auto* cloud = tile->find<ParticleSystem>())
            clouds.emplace_back(cloud);
    // These are paused and played whatever state they were in, while `holdWorld` releases just
    // what it held itself.
    for (const Ref<ParticleSystem>& cloud : clouds) {
        if (enabled)
            cloud->pause();
        else
            cloud->play();
    }
}

// Like the sky, what moves in the world behind the blur stands still: the wisps, islets, wings and vapour changed no
// pixel of the menus by more than 4 steps of 255 in a second, and a picture that stays the same is blurred only once.
void GameController::holdWorld(bool held) {
    if (!held) {
        // Taking the list out leaves it empty for the next hold. An animator that is gone, or that
        // was given a new speed in the meantime, is left alone.
        for (const auto& [animator, speed] : std::exchange(heldAnimators_, {}))
            if (animator && animator->speed == 0)
                animator->speed = speed;
        for (const Ref<ParticleSystem>& particles : std::exchange(heldParticles_, {}))
            if (particles && particles->isPaused())
                particles->play(WithChildren::No);
        return;
    }
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    // What the main camera does not draw, such as an interface on other layers, keeps moving.
    const auto behindTheBlur = [&](const Component& part) { return part.object().inLayers(camera->cullingMask.bits); };
    // Animators already at speed 0 are passed over, so a second hold without a release cannot
    // replace a remembered speed with 0.
    for (Animator* animator : scene().findAll<Animator>())
        if (!animator->realTime && animator->speed != 0 && behindTheBlur(*animator)) {
            heldAnimators_.emplace_back(animator, animator->speed);
            animator->speed = 0;
        }
    for (ParticleSystem* particles : scene().findAll<ParticleSystem>())
        if (particles->isPlaying() && behindTheBlur(*particles)) {
            particles->pause(WithChildren::No);
            heldParticles_.emplace_back(particles);
        }
}

void GameController::setBlur(bool enabled) {
    // The change is immediate, so the start size has no effect here.
    setBlur(enabled, enabled ? 0 : blurSizeDefault, enabled ? blurSizeDefault : 0, 0, 0);
}

void GameController::setBlur(bool enabled, float startBlurSize, float finalBlurSize, float transitionTime,
                             float delay) {
    // A fade that is still under way would undo this one when it ends.
    blurChange_.stop();
    blurChange_ = startRoutine(changeBlur(this, enabled, startBlurSize, finalBlurSize, transitionTime, delay));
}

}  // namespace tq
