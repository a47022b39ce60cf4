#pragma once

#include "platform/audio/Voice.h"

#include <span>
#include <vector>

namespace tq {

/// What a listener would judge of a stereo recording at 44,100 frames a second, in the broadcasters' measures:
/// loudness in LUFS (K-weighted and gated), peaks in dB of full scale, differences in LU or dB.
struct SoundFigures {
    double integratedLoudness = 0;  ///< Of the whole, gated; -70 for silence.
    double loudestMoment = 0;       ///< The loudest 0.4 s.
    double truePeak = 0;            ///< Between the samples too, in dBTP.
    double balance = 0;             ///< Left over right; positive leans left.
    double correlation = 0;         ///< Of left and right: 1 for mono, 0 for unrelated sides.

    static SoundFigures of(std::span<const SoundFrame> frames);
};

/// How far the level falls at a moment where one piece of music joins the next (or itself), in dB below the level
/// of the seconds around it; about 0 at a seamless join.
double dipAt(std::span<const SoundFrame> frames, double seconds);

/// The largest step from one sample to the next, on either side, where a join may lie (from a game frame before
/// `seconds` to 10 ms after), and the largest in the seconds around that; a join that clicks steps further.
struct JoinSteps {
    double atJoin = 0;
    double around = 0;
};
JoinSteps stepsAt(std::span<const SoundFrame> frames, double seconds);

/// The loudness of `frames` in 0.4 s blocks, 0.1 s apart.
std::vector<double> momentaryLoudness(std::span<const SoundFrame> frames);

}  // namespace tq
