/*
 * Turns a collider's figure into Box2D shapes, either relative to a body's frame or in the world,
 * and does so again only when a version number differs. Both ways share one cached figure and pass
 * it to `placeFigure` with a placement. For a frame only the placement is remembered and the
 * shapes are handed out; for the world the shapes and their bounds are kept.
 */
#include "platform/physics/simulation/ColliderShapes.h"

#include "platform/physics/simulation/Numbers.h"

namespace tq {
namespace {

glm::mat2 linearPart(const SceneObject& object) {
    return glm::mat2(object.worldMatrix());
}

/// Built from local positions, so that it stays the same however far the frame travels.
Placement placementWithin(const SceneObject& frame, const Collider& collider) {
    // Each link on the way up adds its local position, carried by its parent's matrix. The 0 as
    // fourth coordinate leaves the parent's own translation out.
    Vec2 shift = linearPart(collider.object()) * collider.offset();
    for (const SceneObject* link = &collider.object(); link != &frame && link->parent(); link = link->parent())
        shift += Vec2(link->parent()->worldMatrix() * Vec4(link->localPosition(), 0));
    const Vec2 axis = directionOf(frame.angle());
    // glm fills a matrix by columns, so this turns by minus the frame's angle: with the frame at
    // 90 degrees, a shift of (0, 2) becomes (2, 0). The frame's scale is not undone and stays in
    // the shapes.
    const glm::mat2 turnBack(axis.x, -axis.y, axis.y, axis.x);
    return {turnBack * linearPart(collider.object()), turnBack * shift};
}

Rect boundsOf(const std::vector<SolidShape>& shapes, Vec2 fallback) {
    std::optional<Rect> bounds;
    for (const SolidShape& shape : shapes) {
        b2AABB box;
        baseOf(shape).ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        const float skin = std::holds_alternative<b2CircleShape>(shape) ? 0 : b2_polygonRadius;
        // Box2D widens the boxes of polygons and edges by their skin, which is taken off again
        // here. A circle's radius is its real size.
        const Rect own{toVec2(box.lowerBound) + skin, toVec2(box.upperBound) - skin};
        bounds = bounds ? Rect{glm::min(bounds->min, own.min), glm::max(bounds->max, own.max)} : own;
    }
    return bounds.value_or(Rect{fallback, fallback});
}

}  // namespace

const Figure& ColliderShapes::figure() {
    if (std::exchange(figureVersion_, collider_.shapeVersion_) != collider_.shapeVersion_)
        figure_ = collider_.figure();
    return figure_;
}

std::optional<std::vector<SolidShape>> ColliderShapes::changedWithin(const SceneObject& frame) {
    const std::optional<Version> before = std::exchange(framed_, version());
    if (before == framed_)
        return std::nullopt;
    const Placement placement = placementWithin(frame, collider_);
    // `framedPlacement_` stays the one that the last shapes were built with, so small drifts add
    // up against it until they count.
    if (before && before->shape == framed_->shape && placement.resembles(framedPlacement_))
        return std::nullopt;
    framedPlacement_ = placement;
    return placeFigure(figure(), placement);
}

const std::vector<SolidShape>& ColliderShapes::inWorld() {
    if (const Version now = version(); std::exchange(worldVersion_, now) != now) {
        const SceneObject& object = collider_.object();
        const Placement placement{linearPart(object), object.toWorld(Vec3(collider_.offset(), 0))};
        worldShapes_ = placeFigure(figure(), placement);
        worldBounds_ = boundsOf(worldShapes_, placement.shift);
    }
    return worldShapes_;
}

Rect ColliderShapes::worldBounds() {
    // Called for its side effect: it brings `worldBounds_` up to date.
    inWorld();
    return worldBounds_;
}

}  // namespace tq
