#pragma once

#include "platform/base/Color.h"

namespace tq {

/// Hue (as a fraction of a full turn), saturation, brightness and alpha, each 0..1.
struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;

    HSBColor() = default;
    HSBColor(float hue, float saturation, float brightness, float alpha = 1)
        : h(hue), s(saturation), b(brightness), a(alpha) {}
    explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(Color color);

    /// A hue above 1 gives black.
    static Color ToColor(HSBColor color);
    Color ToColor() const { return ToColor(*this); }
};

}  // namespace tq
