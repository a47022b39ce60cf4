#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RocketScript;

/// A trigger below the rocket that puts the legs out near the ground, as the player's setting has it.
class AutomaticLegsDeployScript : public Component {
public:
    Ref<RocketScript> rocketScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override { deployFor(other, true); }
    void onTriggerStay(Collider& other) override { deployFor(other, true); }
    void onTriggerExit(Collider& other) override { deployFor(other, false); }

private:
    void deployFor(const Collider& other, bool deployed) const;
};

/// A trigger at the rocket's foot that notices the landing zone.
class TriggerLandingProgressBarScript : public Component {
public:
    Ref<RocketScript> rocketScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override { report(other, true); }
    void onTriggerExit(Collider& other) override { report(other, false); }

private:
    void report(const Collider& other, bool inside) const;
};

}  // namespace tq
