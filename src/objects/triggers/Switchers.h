#pragma once

#include "objects/triggers/DelayedSwitch.h"

namespace tq {

class ParticleSystem;

/// Switches the direct children of its object.
class SetActiveOnTriggerScript : public DelayedSwitch {
    void act(bool on) override;
};

/// Switches the components of its own object, itself included. Rigid bodies and particle systems stay as they are.
class SetComponentsActiveOnTriggerScript : public DelayedSwitch {
public:
    bool ActivateRenderers = false;
    bool PlayParticleSystem = false;  ///< At either switch.

    void fields(Fields& f) override;

private:
    void act(bool on) override;
};

/// Starts and stops particle systems. What they have already emitted lives out.
class SetPSActiveOnTriggerScript : public DelayedSwitch {
public:
    std::vector<Ref<ParticleSystem>> psList;

    void fields(Fields& f) override;

private:
    void act(bool on) override;
};

/// Switches the components of its own object once, a time after it appears. It needs no zone.
class SetComponentsActiveAfterDelay : public Component {
public:
    float delay = 0;
    bool SetActive = true;

    void fields(Fields& f) override;

private:
    void start() override;
    Routine switchAfterDelay();
};

}  // namespace tq
