/*
 * Turns pointer, touch, wheel and key input into camera moves, once a frame and only on the edit
 * screen. Panning shifts FollowObjectEditMode so that the world point grabbed at the press stays
 * under the pointer, as far as movementLimits_ allows. Pinch, wheel and keys all end in
 * ZoomCamera, which counts in wheel notches and clamps the result. The movement limits are a
 * stored copy, so SetMovementLimits has to run again after the map moves or changes size.
 */
#include "editor/tools/EditorGeneratorCameraController.h"

#include "core/GameController.h"
#include "editor/tools/ObjectsPanelUI.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// In notches of the wheel.
constexpr float zoomPerSecondOfKey = 35;
// A pinch of 100 pixels equals one notch.
constexpr float zoomPerPixelOfPinch = 0.01f;

}  // namespace

REGISTER_COMPONENT(EditorGeneratorCameraController);

void EditorGeneratorCameraController::fields(Fields& f) {
    FIELDS(f, cam, map, objectsPanelUI, FollowObjectEditMode, CameraScaleLimits, CameraScaleSpeed,
           CameraNavigationButton);
}

void EditorGeneratorCameraController::SetMovementLimits() {
    const Vec2 center = map->object().position2D();
    const Vec2 halfSize(map->halfSizeX, map->halfSizeY);
    movementLimits_ = {center - halfSize, center + halfSize};
    ClampFollowObjectPosition();
}

void EditorGeneratorCameraController::ClampFollowObjectPosition() const {
    const Vec2 focus = FollowObjectEditMode->position2D();
    FollowObjectEditMode->setPosition(glm::clamp(focus, movementLimits_.min, movementLimits_.max));
}

void EditorGeneratorCameraController::SetCameraScaleMaxLimit(float width, float height) {
    // The size is half the view's height. A half width of 40 at aspect 2 needs 40 / 2 = 20, which
    // beats a half height of 10, so the limit becomes 20.
    SetCameraScaleMaxLimit(height < width ? std::max(height, width / cam->aspect()) : height);
}

void EditorGeneratorCameraController::ZoomCamera(float value) const {
    const float size = game().currentLandscapeCameraSize + CameraScaleSpeed * value;
    game().SetCameraCurrentLandscapeSize(clampTo(size, CameraScaleLimits.x, CameraScaleLimits.y));
}

void EditorGeneratorCameraController::touchDown(Vec2 pos) {
    grabbed_ = cam->screenToWorld(pos);
}

void EditorGeneratorCameraController::touchDragged(Vec2 pos) const {
    // Tested at each drag, not just at the press, so a tool that becomes busy in mid-stroke stops
    // the pan.
    if (!grabbed_ || toolIsBusy())
        return;
    // If x = 10 was grabbed and the pointer is now over x = 12, the focus moves by -2, which
    // brings 10 back under the pointer.
    FollowObjectEditMode->setPosition(FollowObjectEditMode->position2D() + *grabbed_ - Vec2(cam->screenToWorld(pos)));
    ClampFollowObjectPosition();
}

bool EditorGeneratorCameraController::toolIsBusy() const {
    return map->EditingEnabled || objectsPanelUI->moveMode != ObjectsPanelUI::MoveMode::None ||
           objectsPanelUI->objectsEditMode != ObjectsPanelUI::ObjectsEditMode::Default;
}

void EditorGeneratorCameraController::update() {
    if (game().CurrentScreen() != ScreenType::EditorGeneratorEditScreen)
        return;
    pan();
    pinch();
    zoomByWheelAndKeys();
}

void EditorGeneratorCameraController::pan() {
    const auto [phase, position] = pointer_.read();
    if (phase == MapPointer::Phase::Down)
        touchDown(position);
    else if (phase == MapPointer::Phase::Dragged)
        touchDragged(position);
    else if (phase != MapPointer::Phase::None)
        touchUp(position);
}

void EditorGeneratorCameraController::pinch() {
    const std::vector<Touch>& fingers = input().touches();
    // Forgetting the spread here makes the next pinch start afresh instead of jumping by the
    // difference from the last one.
    if (fingers.size() != 2 || !std::ranges::all_of(fingers, &Touch::isDown)) {
        pinchSpread_.reset();
        return;
    }
    const float spread = glm::distance(fingers[0].position, fingers[1].position);
    // The first frame of a pinch only records its spread. Fingers going from 200 to 300 pixels
    // apart give -1, one notch of zooming in.
    if (const std::optional before = std::exchange(pinchSpread_, spread); before && *before != spread)
        ZoomCamera((*before - spread) * zoomPerPixelOfPinch);
}

void EditorGeneratorCameraController::zoomByWheelAndKeys() const {
    const InputState& in = input();
    if (in.wheel().y != 0 && !GameController::IsPointerOverUIObject(in.pointerPosition()))
        ZoomCamera(-in.wheel().y);
    // Scaled by the frame time, so the speed does not depend on the frame rate. Q wins when both
    // keys are held.
    if (!eventSystem().isTyping() && (in.held(Key::Q) || in.held(Key::W)))
        ZoomCamera((in.held(Key::Q) ? zoomPerSecondOfKey : -zoomPerSecondOfKey) * Time::deltaTime());
}

}  // namespace tq
