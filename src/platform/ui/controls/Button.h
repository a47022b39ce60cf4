#pragma once

#include "platform/ui/controls/Selectable.h"

namespace tq {

class Button : public Selectable {
public:
    /// Once for each click, tap or submit while it is interactable.
    Signal<> onClick;

    void onSubmit() override;
    void onClicked(const PointerEvent& event) override;
};

}  // namespace tq
