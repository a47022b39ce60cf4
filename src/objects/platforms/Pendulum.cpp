/*
 * Raises the body's spin to the threshold while it moves away from 0 within a push range; a swing
 * back towards 0 is left alone.
 */
#include "objects/platforms/Pendulum.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(Pendulum);

void Pendulum::fields(Fields& f) {
    FIELDS(f, leftPushRange, rightPushRange, velocityThreshold);
}

void Pendulum::start() {
    body_ = object().get<RigidBody>();
    body_->angularVelocity = velocityThreshold;
}

void Pendulum::Push() const {
    if (!body_)
        return;
    const float angle = object().angle();
    float& spin = body_->angularVelocity;
    if (angle > 0 && angle < rightPushRange && spin > 0 && spin < velocityThreshold)
        spin = velocityThreshold;
    else if (angle > 360 - leftPushRange && spin < 0 && spin > -velocityThreshold)
        spin = -velocityThreshold;
}

}  // namespace tq
