#pragma once

#include "platform/render/Bitmap.h"

#include <array>

namespace tq {

/// A picture of at most 256 colours.
struct IndexedPicture {
    using Rgb = std::array<int, 3>;

    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;  ///< Top row first.
};

/// Every `samplingInterval`th pixel has a say in the palette. The picture must not be empty. Safe from any thread.
IndexedPicture reduceColors(const Bitmap& picture, int samplingInterval);

}  // namespace tq
