#pragma once

#include "platform/render/Bitmap.h"

namespace tq {

/// A GIF file as a reader sees it.
struct GifFile {
    IVec2 size;
    int repeat = -1;  ///< -1 when the file does not say.
    std::vector<Bitmap> frames;
    std::vector<int> delays;  ///< Hundredths of a second.

    /// Throws for a file that is damaged or incomplete.
    explicit GifFile(std::string_view bytes);
};

}  // namespace tq
