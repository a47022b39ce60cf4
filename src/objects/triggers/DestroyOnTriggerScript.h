#pragma once

#include "objects/triggers/DelayedDestroy.h"

namespace tq {

/// Removes its own object, or wrecks the player's rocket instead.
class DestroyOnTriggerScript : public DelayedDestroy {
public:
    bool DestroyRocket = false;
    bool setRocketEngineBlockMassOnDestroy = false;
    float RocketEngineBlockMassOnDestroy = 0.01f;

    void fields(Fields& f) override;

private:
    void act() override;
};

}  // namespace tq
