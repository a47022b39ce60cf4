#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// What the mouse's left button or one finger does, in screen pixels with y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;          ///< Since the last frame; when a drag begins, since the press.
    int clickCount = 0;  ///< 2 for the second press of a double click, and so on.
    bool isTouch = false;
};

/// A widget that the pointer works. Each event goes to the nearest handler that takes it, on or above the object hit.
class PointerHandler : public Widget {
public:
    bool isRaycastTarget() const override { return true; }

    virtual bool takesPress() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}

    /// Released over this widget, with no drag in between.
    virtual void onClicked(const PointerEvent&) {}

    /// Sent on a press to the nearest handler that takes drags at all.
    virtual void onInitializePotentialDrag(const PointerEvent&) {}

    /// Asked at the press, when `delta` is zero, and again once the pointer has moved far enough to drag.
    virtual bool takesDrag(const PointerEvent&) const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// Wheel notches, positive for up and right. False passes them on upwards.
    virtual bool onScroll(Vec2 /*notches*/) { return false; }
};

}  // namespace tq
