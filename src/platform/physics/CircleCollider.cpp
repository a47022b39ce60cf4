/*
 * Describes a circle by its radius alone, around the origin, and marks the shape as changed when
 * the radius is set.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/simulation/Figure.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::fields(Fields& f) {
    Collider::fields(f);
    f("radius", radius_);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

Figure CircleCollider::figure() const {
    return {.radius = radius_};
}

}  // namespace tq
