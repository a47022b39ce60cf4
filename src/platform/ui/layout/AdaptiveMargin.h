#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// Gives a stretched object one margin in a wide parent and another in a narrow one, for instance to keep clear of a
/// corner button for which there is no room at its side.
class AdaptiveMargin final : public Widget {
public:
    Insets wide;
    Insets narrow;
    float narrowBelow = 1100;  ///< The parent's width.

    void fields(Fields& f) override;
    void beforePlacing(Vec2 parentSize) override;
};

}  // namespace tq
