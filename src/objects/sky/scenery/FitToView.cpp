/*
 * Scales its object by the main camera's visible rectangle at the object's own depth, and keeps
 * the last scale while there is no camera.
 */
#include "objects/sky/scenery/FitToView.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float unitsPerViewHeight = 40;

}  // namespace

REGISTER_COMPONENT(FitToView);

void FitToView::fields(Fields& f) {
    FIELDS(f, stretch);
}

void FitToView::lateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Vec2 view = camera->visibleRect(object().position().z).size();
    // At an aspect of 0.25 the root is 0.5, so the view is 80 units high.
    const float unit = view.y / unitsPerViewHeight * std::sqrt(std::min(camera->aspect(), 1.f));
    object().setLocalScale(stretch ? view : Vec2(unit));
}

}  // namespace tq
