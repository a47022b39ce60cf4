/*
 * Converts colours between red, green, blue and hue, saturation, brightness. Both ways split the
 * colour wheel into six sectors: sectorOf finds the position on it, and channelsAt rebuilds the
 * channels from that position.
 */
#include "core/helpers/HSBColor.h"

#include "platform/base/Math.h"

namespace tq {
namespace {

/// In sixths of a turn, from red through green and blue.
float sectorOf(Color color, float max, float spread) {
    if (spread == 0)
        return 0;
    // On a tie the order of the tests decides, with the same result: yellow (1, 1, 0) counts as
    // green and gives 2 + (0 - 1) / 1 = 1.
    if (color.g == max)
        return 2 + (color.b - color.r) / spread;
    if (color.b == max)
        return 4 + (color.r - color.g) / spread;
    // Hues between blue and red would come out negative, so a full turn is added: (1, 0, 0.5)
    // gives -0.5 + 6 = 5.5.
    return (color.g - color.b) / spread + (color.b > color.g ? 6 : 0);
}

Vec3 channelsAt(float sector, float max, float spread) {
    const float min = max - spread;
    if (sector < 1)
        return {max, min + sector * spread, min};
    if (sector < 2)
        return {min - (sector - 2) * spread, max, min};
    if (sector < 3)
        return {min, max, min + (sector - 2) * spread};
    if (sector < 4)
        return {min, min - (sector - 4) * spread, max};
    if (sector < 5)
        return {min + (sector - 4) * spread, min, max};
    if (sector <= 6)
        return {max, min, min - (sector - 6) * spread};
    return Vec3(0);
}

}  // namespace

HSBColor HSBColor::FromColor(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    // Black has no hue or saturation, and returning here avoids dividing by a zero maximum.
    if (max <= 0)
        return {0, 0, 0, color.a};
    const float spread = max - std::min({color.r, color.g, color.b});
    return {sectorOf(color, max, spread) / 6, spread / max, max, color.a};
}

Color HSBColor::ToColor(HSBColor color) {
    // Without saturation all channels equal the brightness, whatever the hue.
    const Vec3 rgb = color.s == 0 ? Vec3(color.b) : channelsAt(color.h * 6, color.b, color.b * color.s);
    return {clamp01(rgb.x), clamp01(rgb.y), clamp01(rgb.z), color.a};
}

}  // namespace tq
