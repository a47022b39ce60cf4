#pragma once

#include "objects/triggers/DelayedDestroy.h"
#include "platform/scene/Template.h"

namespace tq {

/// Removes the first joint of its object.
class DestroyJointOnTrigger : public DelayedDestroy {
    void act() override;
};

/// Removes whatever enters its trigger with the tag "dynamic".
class Destroyer : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

/// Bursts at its first collision.
class DestroyOnCollisionEnterScript : public Component {
public:
    std::vector<Template> prefabsCreateOnDeath;
    bool isDestroyed = false;

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;
};

/// Lets its object take part in `FixedUpdatesDelay` physics steps, and ends it in the next.
class StepCountdown : public Component {
public:
    int FixedUpdatesDelay = 1;
    int updateCount = 0;

    void fields(Fields& f) override;

private:
    virtual void expire() = 0;

    void fixedUpdate() override;
};

class DestroyAfterFixedUpdates : public StepCountdown {
    void expire() override { object().destroy(); }
};

class DisableAfterFixedUpdates : public StepCountdown {
public:
    /// Switches the object on for a full count.
    void RestartMethod();

private:
    void expire() override { object().setActive(false); }
};

}  // namespace tq
