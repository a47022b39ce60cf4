#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Widget.h"

namespace tq {

/// Which colour of the surrounding control's `ButtonLook` a graphic is multiplied by.
enum class Tint { None, Fill, Ink, Mark };

/// A widget that is drawn: an `Image` or a `Text`.
class Graphic : public Widget {
public:
    Color color;
    Tint tint = Tint::None;
    bool raycastTarget = false;  ///< Stops the pointer, as a panel should. Controls do so without it.

    void fields(Fields& f) override;
    bool isRaycastTarget() const override { return raycastTarget; }

protected:
    /// What `tint` stands for just now.
    Color tintColor() const;
};

}  // namespace tq
