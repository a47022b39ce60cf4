#pragma once

#include "platform/base/Math.h"

#include <vector>

// Where the focus can go, as of the last layout.

namespace tq {

class RectTransform;
class Selectable;

/// Whether `rect` stops the pointer at this screen pixel.
bool stopsPointer(const RectTransform& rect, Vec2 pixel);

/// Whether something in front of the control would take a click on its middle, once it is scrolled into view.
bool isCovered(const Selectable& control);

/// Shown, navigable, interactable and not covered.
bool canTakeFocus(const Selectable& control);

/// In drawing order.
std::vector<Selectable*> focusableControls();

/// The nearest of `controls` in a direction (one step along one axis, y up), or null.
Selectable* neighbourOf(const Selectable& from, IVec2 direction, const std::vector<Selectable*>& controls);

/// Where the focus starts: the first of `controls` that needs no scrolling, or null when there are none at all.
Selectable* firstInView(const std::vector<Selectable*>& controls);

}  // namespace tq
