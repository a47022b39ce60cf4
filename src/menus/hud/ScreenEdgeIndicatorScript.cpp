/*
 * Places a mark where the line from the camera to a followed object crosses the edge of the view,
 * and hides it while the object is in view. The visible rectangle comes from a service shared by
 * all indicators. Each late update decides on visibility first, and moves and scales the mark only
 * when it shows.
 */
#include "menus/hud/ScreenEdgeIndicatorScript.h"

#include "core/helpers/MathExt.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// What the main camera sees, worked out once a frame for all indicators.
struct SharedView : Service {
    Ref<Camera> camera;
    Rect rect;
    int frame = -1;

    const SharedView& current() {
        // Stores the new frame number while comparing the old one, so that only the first caller
        // in a frame does the work.
        if (std::exchange(frame, Time::frameCount()) == Time::frameCount())
            return *this;
        camera = Camera::main();
        // Without a camera `rect` keeps its old value, so callers must test `camera` before using
        // it.
        if (camera)
            rect = camera->visibleRect(1);
        return *this;
    }
};

}  // namespace

REGISTER_COMPONENT(ScreenEdgeIndicatorScript);

void ScreenEdgeIndicatorScript::fields(Fields& f) {
    FIELDS(f, FollowTransform, ScreenBorderOffsetDelta, ScaleLimits, ScaleRelativeDistances);
}

Vec3 ScreenEdgeIndicatorScript::GetWorldPositionOnPlane(Vec2 screenPoint, float z) {
    return Ref(Camera::main())->screenToWorld(screenPoint, z);
}

void ScreenEdgeIndicatorScript::start() {
    for (Renderer* renderer : object().findAllInChildren<Renderer>(Include::Inactive))
        renderers_.emplace_back(renderer);
    // Scaling starts from this value each time, so it does not build up from frame to frame.
    initialScale_ = object().localScale();
}

void ScreenEdgeIndicatorScript::lateUpdate() {
    const SharedView& view = service<SharedView>().current();
    const bool outOfView = FollowTransform && view.camera && !view.rect.contains(FollowTransform->position2D());
    // Only the renderers are switched, not the object, so this update can show the mark again.
    for (const Ref<Renderer>& renderer : renderers_)
        renderer->setEnabled(outOfView);
    if (!outOfView)
        return;

    const Vec2 from = view.camera->object().position2D();
    const Vec2 to = FollowTransform->position2D();
    moveToEdge(view.rect, from, to);

    // In a view of 16 by 12 the half diagonal is 10, so an object 15 away is at 1.5. With the
    // default limits that is halfway, and the length factor is 0.9.
    const float distance = glm::distance(from, to) / (glm::length(view.rect.size()) / 2);
    const float farness = inverseLerp(ScaleRelativeDistances.x, ScaleRelativeDistances.y, distance);
    object().setLocalScale(initialScale_ * Vec3(1, lerpClamped(ScaleLimits.x, ScaleLimits.y, farness), 1));
}

void ScreenEdgeIndicatorScript::moveToEdge(const Rect& view, Vec2 from, Vec2 to) {
    struct Edge {
        Vec2 start, end, inward;
    };
    const Vec2 upperLeft(view.min.x, view.max.y);
    const Vec2 lowerRight(view.max.x, view.min.y);
    for (const Edge& edge : {Edge{upperLeft, view.max, {0, -1}}, Edge{view.min, lowerRight, {0, 1}},
                             Edge{lowerRight, view.max, {-1, 0}}, Edge{view.min, upperLeft, {1, 0}}}) {
        // The first edge with a crossing wins, in the order top, bottom, right, left. Without one
        // the mark stays where it was.
        if (Vec2 crossing; MathExt::LineIntersection(from, to, edge.start, edge.end, crossing)) {
            object().setPosition(crossing + edge.inward * ScreenBorderOffsetDelta);
            // Turned at the top and bottom, so that the scaled y axis runs along the edge there
            // too.
            object().setAngle(edge.inward.y != 0 ? 90 : 0);
            return;
        }
    }
}

}  // namespace tq
