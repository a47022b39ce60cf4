#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// Fades or disables everything on and below its object.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void fields(Fields& f) override;
};

}  // namespace tq
