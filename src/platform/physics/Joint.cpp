/*
 * Lists the settings that joints share, and keeps a joint in the physics world for as long as it
 * is enabled.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/World.h"
#include "platform/scene/Fields.h"

namespace tq {

void Joint::fields(Fields& f) {
    FIELDS(f, connectedBody, anchor, collideConnected, breakForce, breakTorque);
}

void Joint::onEnable() {
    service<World>().add(*this);
}

void Joint::onDisable() {
    service<World>().remove(*this);
}

}  // namespace tq
