#pragma once

#include "platform/ui/RectTransform.h"

namespace tq {

class CanvasPainter;

/// A component that takes part in the interface. It works while it is enabled on an active object below a `Canvas`.
/// Public fields of widgets may be changed at any time; the next layout notices.
class Widget : public Component {
public:
    RectTransform& rectTransform() const;

    /// Each frame before the layout, parents first: the time to animate, and to `invalidateLayout` if need be.
    virtual void refresh() {}

    /// Each frame, just before this rectangle is placed by its anchors.
    virtual void beforePlacing(Vec2 /*parentSize*/) {}

    /// Each frame, once this rectangle and all inside it have been placed.
    virtual void placed() {}

    /// The room that the content would like, in canvas units.
    virtual float contentWidth() { return 0; }
    virtual float contentHeight(float /*width*/) { return 0; }

    /// Draws in the rectangle's own coordinates, before the children.
    virtual void paint(CanvasPainter&) {}

    /// Whether the rectangle stops the pointer.
    virtual bool isRaycastTarget() const { return false; }

protected:
    /// Invalidates the layout when `now` differs from what was `seen` last time.
    template <class T>
    bool watch(T& seen, const T& now) const {
        if (seen == now)
            return false;
        seen = now;
        rectTransform().invalidateLayout();
        return true;
    }

private:
    mutable Ref<RectTransform> rectTransform_;
};

}  // namespace tq
