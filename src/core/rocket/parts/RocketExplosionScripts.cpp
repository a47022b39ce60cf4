#include "core/rocket/parts/RocketExplosionScripts.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

// The push that moves the engine block would take a shard out of sight within a few frames. So a shard tumbles and
// meets thick air until it is slow enough to be watched.
constexpr float watchableSpeed = 13;
constexpr float leastBrakingDrag = 11;
constexpr float greatestBrakingDrag = 30;
constexpr float shardDrag = 0.7f;
constexpr float greatestShardSpin = 700;

}  // namespace

REGISTER_COMPONENT(RocketExplosionScript);

void RocketExplosionScript::fields(Fields& f) {
    FIELDS(f, SpriteLightParticleObject);
}

void RocketExplosionScript::start() {
    if (SpriteLightParticleObject && game().currentLevelPackId == RocketScript::darkPackId)
        SpriteLightParticleObject->setActive(true);
}

void RocketCenterExplosionScript::checkIfInAreaOfExplosion(const Collider& collider) {
    auto& body = collider.object().get<RigidBody>();
    body.addForce(normalized(body.worldCenterOfMass() - object().position2D()) * powerOfExplosion);
    if (collider.object().tag != "rocketPiece")
        return;
    body.linearDrag = gameRandom().range(leastBrakingDrag, greatestBrakingDrag);
    body.angularVelocity = gameRandom().range(-greatestShardSpin, greatestShardSpin);
    shards_.emplace_back(body);
}

void RocketCenterExplosionScript::fixedUpdate() {
    std::erase_if(shards_, [](const Ref<RigidBody>& shard) {
        if (shard && glm::length(shard->velocity) > watchableSpeed)
            return false;
        if (shard)
            shard->linearDrag = shardDrag;
        return true;
    });
    for (const Ref<Collider>& collider : std::exchange(collidersToAffect, {}))
        if (collider)
            checkIfInAreaOfExplosion(*collider);
}

}  // namespace tq
