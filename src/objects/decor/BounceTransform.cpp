/*
 * Sets the object's height each frame from game time and the position stored at start, so errors
 * never build up.
 */
#include "objects/decor/BounceTransform.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(BounceTransform);

void BounceTransform::fields(Fields& f) {
    FIELDS(f, m_Height, m_Speed);
}

void BounceTransform::start() {
    initialPosition_ = object().position();
}

void BounceTransform::update() {
    // The sine's -1..1 becomes 0..1. At m_Speed 1 a full bob takes two seconds.
    const float lift = std::sin(Time::time() * m_Speed * pi) * 0.5f + 0.5f;
    object().setPosition(initialPosition_ + Vec3(0, lift * m_Height, 0));
}

}  // namespace tq
