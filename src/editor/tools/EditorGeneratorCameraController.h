#pragma once

#include "editor/tools/MapPointer.h"
#include "platform/scene/Component.h"

#include <optional>

namespace tq {

class Button;
class Camera;
class ObjectsPanelUI;
class VoxelMap;

/// Moves the camera of the edit screen over the map. A drag pans; a pinch, the wheel, Q and W zoom.
class EditorGeneratorCameraController : public Component {
public:
    Ref<Camera> cam;
    Ref<VoxelMap> map;
    Ref<ObjectsPanelUI> objectsPanelUI;
    Ref<SceneObject> FollowObjectEditMode;  ///< The camera keeps it in focus.
    Vec2 CameraScaleLimits;                 ///< The least and the greatest landscape size.
    float CameraScaleSpeed = 1;             ///< Landscape size for one notch of the wheel.

    /// A layout may name such a button, but a drag pans without it, so it and its handlers do nothing.
    Ref<Button> CameraNavigationButton;
    void SetCameraNavigationButton() const {}
    void CameraNavigationButtonTouched() const {}

    /// Keeps the focus over the map.
    void SetMovementLimits();
    void ClampFollowObjectPosition() const;

    /// Lets the view grow until it holds these half sizes.
    void SetCameraScaleMaxLimit(float width, float height);
    void SetCameraScaleMaxLimit(float scale) { CameraScaleLimits.y = scale; }

    /// Positive values zoom out.
    void ZoomCamera(float value) const;

    // These take screen points.
    void touchDown(Vec2 pos);
    void touchDragged(Vec2 pos) const;
    void touchUp(Vec2) { grabbed_.reset(); }

    void fields(Fields& f) override;

private:
    void start() override { SetMovementLimits(); }
    void update() override;

    bool toolIsBusy() const;
    void pan();
    void pinch();
    void zoomByWheelAndKeys() const;

    Rect movementLimits_;
    MapPointer pointer_;
    std::optional<Vec2> grabbed_;       ///< The world point that stays under the pointer.
    std::optional<float> pinchSpread_;  ///< In pixels.
};

}  // namespace tq
