#pragma once

#include "core/L.h"
#include "menus/Captions.h"
#include "menus/Presses.h"
#include "platform/scene/Fields.h"
#include "platform/text/Culture.h"
#include "platform/ui/controls/Slider.h"

// What the editor's panels do with their widgets again and again.

namespace tq {

template <class Owner, class Handler>
void onSlide(Slider& slider, Owner& owner, Handler handler) {
    slider.onValueChanged.connect(owner, [&owner, handler](float) { std::invoke(handler, owner); });
}

/// Tells no handler.
void setUpSlider(Slider& slider, Vec2 limits, float value);

/// "Label: value".
void showValue(Text& text, std::string_view label, std::string_view value);

/// A toast with a capital first letter.
void showHint(std::string_view text);

void setAllShown(const std::vector<Ref<SceneObject>>& objects, bool shown);

/// Halves go to the even tenth.
inline float roundedToTenths(float value) {
    return std::nearbyint(value * 10) / 10;
}

}  // namespace tq
