/*
 * Describes a rectangle as one convex polygon and marks the shape as changed when its size is set.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/simulation/Figure.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::fields(Fields& f) {
    Collider::fields(f);
    f("size", size_);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

Figure BoxCollider::figure() const {
    // A negative size gives the same box: (-2, 4) has the half size (1, 2).
    const Vec2 half = glm::abs(size_) / 2.f;
    return {.convexPolygons = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

}  // namespace tq
