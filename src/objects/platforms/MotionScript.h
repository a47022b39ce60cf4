#pragma once

#include "objects/platforms/PlatformController.h"

namespace tq {

/// One way for a platform to move. The `PlatformController` on the same object steps it, and it acts only through
/// that controller. A zone that activates it also makes it the active script of its kind.
class MotionScript : public Component, public SwitchZones {
public:
    OneShotZones triggerObjectScriptList;
    float delay = 0;  ///< Before the first move; it runs only while the script is stepped and not waiting.
    bool waitForTrigger = false;

    virtual MotionKind kind() const = 0;
    void UpdateScript(float deltaTime);
    virtual void TriggerActivate();
    virtual void TriggerDeactivate() { waitForTrigger = true; }

    void fields(Fields& f) override;

protected:
    PlatformController& controller() const { return *controller_; }

    /// Takes a pending `delay` out of the step. False when the delay lasts beyond it.
    bool consumeDelay(float& deltaTime);

private:
    /// The start-up. A script whose start-up fails never moves.
    virtual void prepare() {}
    virtual void step(float deltaTime) = 0;
    virtual bool startsUnasked() const { return false; }

    void start() override;

    Ref<PlatformController> controller_;
    bool prepared_ = false;
};

}  // namespace tq
