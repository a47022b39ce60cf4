/*
 * Moves, sizes and shakes the camera. An update travels towards the focus object or rests on it;
 * without a focus, or while the camera is moved freely, it starts from where the camera already
 * is. Outside the editing screen the result is then lifted above the clouds. Sizes are stored as
 * for a landscape screen and converted to the screen's real shape when they are used. A travel
 * turns into resting by itself once the remaining way fits into one step.
 */
#include "core/GameController.h"
#include "core/helpers/SimplexNoise.h"
#include "core/rocket/RocketScript.h"
#include "platform/render/Camera.h"
#include "platform/system/Display.h"

namespace tq {
namespace {

constexpr float arrivalDistance = 0.01f;
constexpr float shakeStartRange = 1000;

/// A portrait screen shows as much from side to side as a landscape screen does from top to bottom.
float portraitFactor() {
    return std::max(1 / display().aspect(), 1.f);
}

float signedNoise(float x, float y) {
    return 2 * Util::Noise::GetNoise(x, y, 0) - 1;
}

/// Lifts a view of this size until its lower edge is no lower than the clouds.
Vec3 aboveClouds(const GameController& game, Vec3 position, float size) {
    // With the clouds at -5 and a size of 10, y is at least 5, as the size is half the height of
    // the view.
    position.y = std::max(position.y, game.cloudsBottomInitialPos.y + size);
    return position;
}

/// In a straight line at a steady speed; the size arrives together with the position.
Vec3 moveTowardsFocus(GameController& game) {
    const Vec3 focus = game.cameraFocusObject->position();
    const Vec2 from = game.object().position2D();
    // Lifted by the size the view will have on arrival, so that the target does not shift while
    // the size is still changing.
    const Vec2 target = aboveClouds(game, focus + game.cameraPadding,
                                    GameController::GetCameraSizeAccordingToDeviceOrientation(game.cameraFocusSize));
    const float distance = glm::distance(from, target);

    const bool arrived = distance <= arrivalDistance;
    // The share is of the way that remains, so it grows as the way shrinks. With a step of 1 and a
    // distance of 4 it is 1/4, then 1/3; a size going from 10 to 14 passes 11 and 12 at the same
    // steady pace. Treating a tiny distance as arrived also avoids a division by zero.
    const float share = arrived ? 1 : game.cameraSpeed * Time::deltaTime() / distance;
    // On a focus that keeps moving, the camera would never come within the arrival distance.
    if (share >= 1)
        game.currentCameraState = GameController::CameraState::FocusOnObject;
    game.currentLandscapeCameraSize = std::lerp(game.currentLandscapeCameraSize, game.cameraFocusSize, clamp01(share));

    const float z = game.cam->orthographic
                        ? game.cameraZPosition
                        : game.GetPerspectiveCameraZCoordAccordingToDeviceOrientation(game.cameraZPosition + focus.z);
    return {lerpClamped(from, target, share), z};
}

Vec3 restOnFocus(GameController& game) {
    const float z = game.cam->orthographic
                        ? game.cameraZPosition
                        : game.GetPerspectiveCameraZCoordAccordingToDeviceOrientation(game.cameraZPosition);
    const Vec3 shake = game.isCameraShaking ? game.Shake() : Vec3();
    return game.cameraFocusObject->position() + Vec3(0, 0, z) + game.cameraPadding + shake;
}

}  // namespace

void GameController::UpdateCamera() {
    Vec3 position = object().position();
    if (cameraFocusObject && currentCameraState != CameraState::MoveWASD) {
        position = currentCameraState == CameraState::MovingToObject ? moveTowardsFocus(*this) : restOnFocus(*this);
        // Comes after the travel, which changes the landscape size, and before the lift above the
        // clouds, which reads the size set here.
        SetMainCameraOrthographicSize(GetCameraSizeAccordingToDeviceOrientation());
    }
    if (currentScreen_ != ScreenType::EditorGeneratorEditScreen)
        position = aboveClouds(*this, position, cam->orthographicSize);
    object().setPosition(position);
}

void GameController::SetCameraSize() {
    currentLandscapeCameraSize = currentScreen_ == ScreenType::PlayScreen ? cameraStandartSize() : cameraMenuSize;
    SetMainCameraOrthographicSize(GetCameraSizeAccordingToDeviceOrientation());
}

Routine GameController::SetCameraSizeOneFrameDelayed() {
    co_await nextFrame();
    SetCameraSize();
    // The lift above the clouds depends on the size, so the position is worked out again at once.
    UpdateCamera();
}

void GameController::SetMainCameraOrthographicSize(float size) {
    cam->orthographicSize = CameraUIWorldSpaceForeground->orthographicSize = size;
}

void GameController::SetCameraOrthographic(bool orthographic) {
    cam->orthographic = orthographic;
}

void GameController::SetCameraCurrentLandscapeSize(float size) {
    // Zero and negative sizes are ignored. The cameras themselves change when the size is next
    // applied to them.
    if (size > 0)
        currentLandscapeCameraSize = size;
}

float GameController::GetCameraSizeAccordingToDeviceOrientation() const {
    return GetCameraSizeAccordingToDeviceOrientation(currentLandscapeCameraSize);
}

float GameController::GetCameraSizeAccordingToDeviceOrientation(float landscapeCameraSize) {
    return landscapeCameraSize * portraitFactor();
}

float GameController::GetPerspectiveCameraZCoordAccordingToDeviceOrientation(float initialCameraZPos) const {
    // A perspective view does not depend on the orthographic size, so it is zoomed by distance
    // instead. With a `cameraMenuSize` of 20, a z of -10 becomes -30 for a size of 30 on a screen
    // of aspect 0.5.
    return initialCameraZPos * portraitFactor() * currentLandscapeCameraSize / cameraMenuSize;
}

void GameController::setCameraMovingToObject(Ref<SceneObject> focusObject, float camFocusSize) {
    setCameraMovingToObject(focusObject, camFocusSize, cameraDefaultSpeed);
}

void GameController::setCameraMovingToObject(Ref<SceneObject> focusObject, float camFocusSize, float speed) {
    // `cameraPadding` is not touched, so the one set for the rocket stays in force for the next
    // focus.
    currentCameraState = CameraState::MovingToObject;
    cameraFocusObject = focusObject;
    cameraFocusSize = camFocusSize;
    cameraSpeed = speed;
}

void GameController::FocusCameraOnRocket() {
    // Skips the travel: the next update puts the camera straight on the rocket, which has to
    // exist.
    currentCameraState = CameraState::FocusOnObject;
    cameraFocusObject = rocket->engineBlockGameObject;
    cameraPadding = camerPaddingForRocket;
}

void GameController::StartShake() {
    isCameraShaking = true;
    shakeElapsed_ = 0;
    shakeRandomStart_ = effectsRandom().range(-shakeStartRange, shakeStartRange);
}

Vec3 GameController::Shake() {
    // The call itself advances the shake, so a second call in the same frame would make it run out
    // sooner.
    shakeElapsed_ += Time::deltaTime();
    if (shakeElapsed_ >= shakeDuration) {
        isCameraShaking = false;
        return {};
    }
    const float progress = shakeElapsed_ / shakeDuration;
    // Full strength for the first half, then a linear fade: at a progress of 0.75 the damping is
    // 0.5.
    const float damping = 1 - clamp01(2 * progress - 1);
    const float along = shakeRandomStart_ + progress * shakeSpeed;
    // The two directions read the noise along different axes, so that the camera does not just
    // swing along one diagonal.
    return Vec3(signedNoise(along, 0), signedNoise(0, along), 0) * damping * shakeMagnitude;
}

}  // namespace tq
