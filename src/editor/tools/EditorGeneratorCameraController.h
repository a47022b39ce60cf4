#pragma once

#include "platform/scene/Component.h"

namespace tq {

class VoxelMap;

// PENDING(editor): it keeps its limits, but does not yet pan or zoom.
/// Moves the camera of the edit screen over the map.
class EditorGeneratorCameraController : public Component {
public:
    Ref<VoxelMap> map;
    Ref<SceneObject> FollowObjectEditMode;  ///< The camera keeps it in the middle of the view.
    Vec2 CameraScaleLimits;                 ///< The least and the greatest landscape size.

    /// Keeps the focus over the map.
    void SetMovementLimits();
    void ClampFollowObjectPosition() const;

    /// Lets the view grow until it holds these half sizes.
    void SetCameraScaleMaxLimit(float width, float height);
    void SetCameraScaleMaxLimit(float scale) { CameraScaleLimits.y = scale; }

    void fields(Fields& f) override;

private:
    void start() override { SetMovementLimits(); }

    Rect movementLimits_;
};

}  // namespace tq
