/*
 * Keeps dust playing where a firing engine's jet meets a platform. Trigger events stamp the time
 * for each firing engine and place its emitter; the physics step stops an emitter once its stamp
 * is 0.1 s old, so no exit event is needed.
 */
#include "core/rocket/parts/ThrustImpactSmokeScript.h"

#include "core/rocket/RocketScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Queries.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float lingerSeconds = 0.1f;
constexpr float jetLength = 7;

/// Puts the emitter where the jet meets the ground, with its up pointing out of it.
void raiseDust(ParticleSystem& dust, const SceneObject& nozzle, const Collider& ground) {
    const Vec2 from = nozzle.position2D();
    const QueryFilter onlyGround{.accept = [&](const Collider& collider) { return &collider == &ground; }};
    // The filter lets the ray pass through other colliders. On a miss the emitter keeps its last
    // place and still plays.
    if (const auto hit = raycast(from, from - Vec2(nozzle.up()) * jetLength, onlyGround)) {
        dust.object().setPosition(hit->point);
        // Angle 0 has its up at 90 degrees, so level ground, whose normal is at 90, gives 0.
        dust.object().setAngle(angleOf(hit->normal) - 90);
    }
    dust.play();
}

}  // namespace

REGISTER_COMPONENT(ThrustImpactSmokeScript);

void ThrustImpactSmokeScript::fields(Fields& f) {
    FIELDS(f, rocket, leftSmokePS, rightSmokePS);
}

void ThrustImpactSmokeScript::onTriggerStay(Collider& other) {
    if (other.object().tag != "platform")
        return;
    if (rocket->isLeftEngineFiring()) {
        lastContactTimeLeft_ = Time::time();
        raiseDust(*leftSmokePS, *rocket->LeftThrust, other);
    }
    if (rocket->isRightEngineFiring()) {
        lastContactTimeRight_ = Time::time();
        raiseDust(*rightSmokePS, *rocket->RightThrust, other);
    }
}

void ThrustImpactSmokeScript::fixedUpdate() {
    if (Time::time() - lastContactTimeLeft_ >= lingerSeconds)
        leftSmokePS->stop();
    if (Time::time() - lastContactTimeRight_ >= lingerSeconds)
        rightSmokePS->stop();
}

}  // namespace tq
