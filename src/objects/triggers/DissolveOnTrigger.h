#pragma once

#include "objects/triggers/DelayedSwitch.h"

namespace tq {

/// Lets zones work the DissolveController beside it: switched on it crumbles away, and switched off it forms again.
class DissolveOnTrigger : public DelayedSwitch {
public:
    float time = 1;

    void fields(Fields& f) override;

private:
    void start() override;
    void act(bool on) override;
};

}  // namespace tq
