#pragma once

#include "platform/scene/Component.h"

namespace tq {

class ParticleSystem;
class RocketScript;

/// A trigger in the engines' jets. Each engine raises dust for as long as it fires at a platform.
class ThrustImpactSmokeScript : public Component {
public:
    Ref<RocketScript> rocket;
    Ref<ParticleSystem> leftSmokePS, rightSmokePS;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;

private:
    void fixedUpdate() override;

    // Game time.
    float lastContactTimeLeft_ = 0;
    float lastContactTimeRight_ = 0;
};

}  // namespace tq
