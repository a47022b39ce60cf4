#pragma once

#include "platform/scene/Component.h"

namespace tq {

class ParticleSystem;

/// Strikes sparks when a leg touches a platform, and while it scrapes along one that does not move.
class RocketLegSparkScript : public Component {
public:
    Ref<ParticleSystem> ps;
    int particlesBurst = 6;
    float speedScratchSparksAppear = 1.5f;
    float minDelayBetweenSparks = 0.08f;

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

private:
    float timeLastSpark_ = 0;
};

}  // namespace tq
