#pragma once

#include "platform/ui/events/PointerHandler.h"

namespace tq {

/// The studio's name, which gives way to a credit line for whoever presses it three times.
class TarnwikTextScript : public PointerHandler {
public:
    int counter = 0;

    bool takesPress() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
};

}  // namespace tq
