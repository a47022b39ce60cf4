/*
 * Emits a burst of sparks on platform contact; the scraping callback goes through the touch
 * callback, so both share one tag check and one minimum delay.
 */
#include "core/rocket/parts/RocketLegSparkScript.h"

#include "objects/platforms/PlatformController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(RocketLegSparkScript);

void RocketLegSparkScript::fields(Fields& f) {
    FIELDS(f, ps, particlesBurst, speedScratchSparksAppear, minDelayBetweenSparks);
}

void RocketLegSparkScript::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().tag != "platform" || Time::time() - timeLastSpark_ < minDelayBetweenSparks)
        return;
    ps->emit(particlesBurst);
    timeLastSpark_ = Time::time();
}

void RocketLegSparkScript::onCollisionStay(const Collision& collision) {
    // This is the leg's own speed, not its speed relative to the platform, so a leg riding on a
    // moving one would count as scraping.
    if (glm::length(object().get<RigidBody>().velocity) > speedScratchSparksAppear &&
        !collision.other.object().findInParents<PlatformController>())
        onCollisionEnter(collision);
}

}  // namespace tq
