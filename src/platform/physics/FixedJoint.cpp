/*
 * Adds the weld's spring settings to the fields that joints share.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(FixedJoint);

void FixedJoint::fields(Fields& f) {
    Joint::fields(f);
    FIELDS(f, frequency, dampingRatio);
}

}  // namespace tq
