/*
 * Mixes on one thread while another adds voices; the two meet only in `arrivals_`, so the lock is
 * not held while samples are computed.
 */
#include "platform/audio/VoiceMixer.h"

namespace tq {

void VoiceMixer::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(voice));
}

void VoiceMixer::render(std::span<SoundFrame> output) {
    {
        const std::scoped_lock lock(mutex_);
        // Must precede the mixing below, so that old and new voice agree on the moment of the
        // change within this block.
        for (const auto& voice : arrivals_)
            voice->takeOver();
        std::ranges::move(arrivals_, std::back_inserter(voices_));
        arrivals_.clear();
    }
    std::ranges::fill(output, SoundFrame());
    for (const auto& voice : voices_)
        voice->addTo(output);
    std::erase_if(voices_, [](const auto& voice) { return voice->finished.load(); });
    limit(output);
}

void VoiceMixer::limit(std::span<SoundFrame> frames) {
    // Low enough that the peaks between samples stay under -1 dB of full scale as well.
    constexpr float ceiling = 0.84f;
    constexpr float recoveryPerFrame = 1.f / (0.25f * soundRate);
    for (SoundFrame& frame : frames) {
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        limiterGain_ += (1 - limiterGain_) * recoveryPerFrame;
        // Turns down at once but recovers over about a quarter of a second: a peak of 1.68 sets
        // the gain to 0.5 and comes out at 0.84.
        if (peak * limiterGain_ > ceiling)
            limiterGain_ = ceiling / peak;
        frame *= limiterGain_;
    }
}

}  // namespace tq
