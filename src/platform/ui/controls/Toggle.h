#pragma once

#include "platform/ui/controls/Selectable.h"

namespace tq {

/// A box that ticks itself; it is on while it is `chosen`.
class Toggle final : public Selectable {
public:
    /// For every change, by the player or by `setOn`.
    Signal<bool> onValueChanged;

    bool isOn() const { return chosen; }
    void setOn(bool on);

    void onSubmit() override;
    void onClicked(const PointerEvent& event) override;
};

}  // namespace tq
