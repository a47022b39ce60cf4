/*
 * Describes a line through its points in their given order, and marks the shape as changed when
 * new points are set.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/physics/simulation/Figure.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(EdgeCollider);

void EdgeCollider::fields(Fields& f) {
    Collider::fields(f);
    f("points", points_);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

Figure EdgeCollider::figure() const {
    return {.line = points_};
}

}  // namespace tq
