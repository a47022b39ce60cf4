#pragma once

#include "core/config/GameConfig.h"
#include "platform/ui/events/PointerHandler.h"

namespace tq {

/// The studio's name, which gives way to a credit line for whoever presses it three times.
class TarnwikTextScript : public PointerHandler {
public:
    std::string tarnwikHiddenText = GameConfig::value("hiddenCredit");
    int counter = 0;

    bool takesPress() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void fields(Fields& f) override;
};

}  // namespace tq
