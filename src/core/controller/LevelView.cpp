/*
 * Measures the solid part of the loaded level and aims the camera at it. showWholeLevel trims and
 * extends that box, then passes its centre and a fitting half height to holdCameraOn.
 */
#include "core/controller/LevelView.h"

#include "core/GameController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"

namespace tq {

Rect levelBounds() {
    const Vec2 start = game().RocketPosition->position2D();
    // Starting from the rocket's position keeps it in view, and gives an empty box there if the
    // level has no solid colliders.
    Rect all{start, start};
    for (const Collider* collider : game().loadedLevel->findAllInChildren<Collider>())
        if (const Rect box = collider->bounds(); !collider->isTrigger)
            all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
    return all;
}

void holdCameraOn(Vec2 point, float halfHeight) {
    SceneObject& spot = scene().create("LookSpot");
    spot.setPosition(point);
    game().cameraFocusObject = spot;
    game().cameraPadding = {};
    game().currentCameraState = GameController::CameraState::FocusOnObject;
    game().SetCameraCurrentLandscapeSize(halfHeight);
}

void showWholeLevel() {
    constexpr float margin = 1.06f;
    constexpr float roomForProps = 14;
    Rect area = levelBounds();
    area.min.y = std::max(area.min.y, game().cloudsBottomInitialPos.y);
    area.max.y += roomForProps;
    // The larger need wins: an area 40 wide and 10 high at aspect 2 needs a height of 20, so the
    // half height is 10 * 1.06 = 10.6.
    holdCameraOn(area.center(), std::max(area.size().y, area.size().x / display().aspect()) / 2 * margin);
}

}  // namespace tq
