#pragma once

#include "playtest/Driver.h"

#include <string_view>

namespace tq {

/// How far a picture lies from another of the same frame.
struct PictureDistance {
    double meanSteps = 0;  ///< Of red, green and blue, in steps of 8-bit colour.
    int farPixels = 0;     ///< That differ by more than 16 steps in any of them.
};

/// How far a frame lies from the same frame drawn with four samples a pixel.
struct EdgeDistances {
    PictureDistance drawn;  ///< With the antialiasing of the settings.
    PictureDistance plain;  ///< With one sample a pixel and no smoothing.
};

/// How far a frame of the tilted rocket in a level lies from the same frame drawn with four samples a pixel: the stairs
/// and dashes that the player sees. The driver must draw.
EdgeDistances edgesIn(Driver& driver, std::string_view level);

}  // namespace tq
