/*
 * Copies only the position of the followed object each frame; once that object is gone, the effect
 * stays put or is destroyed.
 */
#include "objects/effects/FollowObject.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(FollowObject);

void FollowObject::fields(Fields& f) {
    FIELDS(f, objectToFollow, DestroyIfFollowObjectNull);
}

void FollowObject::update() {
    constexpr float drop = 0.7f;
    if (objectToFollow)
        object().setPosition(objectToFollow->position() - Vec3(0, drop, 0));
    else if (DestroyIfFollowObjectNull)
        object().destroy();
}

}  // namespace tq
