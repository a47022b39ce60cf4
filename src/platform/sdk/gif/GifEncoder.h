#pragma once

#include "platform/render/Bitmap.h"

#include <functional>

namespace tq {

struct GifOptions {
    int repeat = 0;             ///< 0 loops for ever.
    int samplingInterval = 15;  ///< 1..100: every so manyth pixel feeds a frame's palette.
    int delayMilliseconds = 0;  ///< Of each frame. The file keeps hundredths of a second.
};

/// The bytes of an animated GIF89a file, with a palette for each frame. The frames must be equally large; each is freed
/// once it is in, and then `afterFrame` gets its index. Throws when it cannot. Safe from any thread.
std::string encodeGif(std::vector<Bitmap> frames, const GifOptions& options,
                      const std::function<void(std::size_t)>& afterFrame = {});

}  // namespace tq
