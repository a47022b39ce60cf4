#include "editor/tools/EditorGeneratorCameraController.h"

#include "core/GameController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

REGISTER_COMPONENT(EditorGeneratorCameraController);

void EditorGeneratorCameraController::fields(Fields& f) {
    FIELDS(f, map, FollowObjectEditMode, CameraScaleLimits);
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
    SetCameraScaleMaxLimit(height < width ? std::max(height, width / game().cam->aspect()) : height);
}

}  // namespace tq
