#pragma once

#include <cmath>

namespace tq {

/// The mixer's level for a volume setting of 0..1: from -120 dB to 0.
inline float decibelsOfVolume(float volume) {
    constexpr float quietest = 0.001f;
    return 40 * std::log10(volume > 0 ? volume : quietest);
}

}  // namespace tq
