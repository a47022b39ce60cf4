#pragma once

#include "platform/scene/Component.h"

namespace tq {

class ParticleSystem;

/// The burst of a visible zone. It lives as long as its particles.
class TriggerExplosionScript : public Component {
public:
    float burstParticlesPerSquare = 1;  ///< In each burst, for each square unit of the zone.
    Ref<ParticleSystem> ps;             ///< The one on this object when unset.

    /// Fits the emission to a zone of this size.
    void cover(Vec2 size) const;
    void Die() { object().destroy(); }

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
