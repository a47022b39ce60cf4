/*
 * Measures stereo frames in two ways: by weighted energy for loudness, balance and dips, and by
 * the raw samples for peaks, correlation and steps. For loudness, KWeighting filters each channel,
 * Segments averages the squares over tenths of a second, and four neighbouring segments make one
 * block, so blocks overlap by three quarters. SoundFigures::of gates these blocks twice, while
 * momentaryLoudness returns them all. dipAt needs finer windows than a tenth, so it filters the
 * frames itself and works on running sums. Powers stay linear until the end, because means must be
 * taken before the logarithm.
 */
#include "playtest/listen/SoundFigures.h"

#include <numeric>

namespace tq {
namespace {

constexpr std::size_t segmentFrames = soundRate / 10;
constexpr std::size_t segmentsPerBlock = 4;
constexpr double absoluteGate = -70;
constexpr double relativeGate = -10;
constexpr int oversampling = 4;
constexpr int interpolationReach = 16;  ///< Samples on each side of the point that is filled in.

double decibels(double power) {
    // The floor keeps the logarithm finite: a power of 0 gives -200 dB instead of minus infinity.
    return 10 * std::log10(std::max(power, 1e-20));
}

/// The loudness of a mean square summed over the channels.
double lufs(double power) {
    return -0.691 + decibels(power);
}

/// A second-order section in direct form I.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : b_(b), a_(a) {}

    double operator()(double x) {
        const double y = b_[0] * x + b_[1] * x1_ + b_[2] * x2_ - a_[0] * y1_ - a_[1] * y2_;
        // The older value is replaced first: x2_ takes the old x1_ while x1_ takes x. The section
        // thus remembers its last two inputs and outputs, so it must see the samples in order and
        // serve a single channel.
        x2_ = std::exchange(x1_, x);
        y2_ = std::exchange(y1_, y);
        return y;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 2> a_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The ear's weighting: a shelf that lifts the treble by 4 dB, then a high-pass that leaves out the deepest bass.
class KWeighting {
public:
    double operator()(double x) { return highPass_(shelf_(x)); }

private:
    static Biquad makeShelf() {
        constexpr double centre = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * centre / soundRate);
        const double high = std::pow(10, gainDb / 20), band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        // Everything is divided by a0, because Biquad has no place for that coefficient and takes
        // it as 1.
        return {{(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0},
                {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }

    static Biquad makeHighPass() {
        constexpr double corner = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * corner / soundRate);
        const double a0 = 1 + k / q + k * k;
        return {{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }

    Biquad shelf_ = makeShelf();
    Biquad highPass_ = makeHighPass();
};

/// The weighted energy of each channel in each tenth of a second; a last, partial tenth is left out.
struct Segments {
    std::vector<double> left, right;

    explicit Segments(std::span<const SoundFrame> frames) {
        // The filters run on across segment borders; starting them anew for each segment would add
        // a false transient every tenth of a second.
        KWeighting weighLeft, weighRight;
        double sumLeft = 0, sumRight = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            sumLeft += std::pow(weighLeft(frames[i].x), 2);
            sumRight += std::pow(weighRight(frames[i].y), 2);
            // A segment closes on its last frame, and the exchange empties the sum for the next
            // one. 10,000 frames give two segments of 4,410, and the last 1,180 are dropped.
            if ((i + 1) % segmentFrames == 0) {
                left.push_back(std::exchange(sumLeft, 0) / segmentFrames);
                right.push_back(std::exchange(sumRight, 0) / segmentFrames);
            }
        }
    }

    /// Of the 0.4 s block that begins with segment `first`.
    double block(const std::vector<double>& side, std::size_t first) const {
        // The caller keeps `first` below blocks(), or the range would run past the end. The
        // segments are equally long, so the mean of their means is the mean of the block.
        const auto begin = side.begin() + static_cast<std::ptrdiff_t>(first);
        return std::accumulate(begin, begin + segmentsPerBlock, 0.0) / segmentsPerBlock;
    }

    // Ten segments hold 7 blocks, beginning at 0 to 6. The test comes first because the unsigned
    // subtraction would wrap round with fewer than four.
    std::size_t blocks() const { return left.size() < segmentsPerBlock ? 0 : left.size() - segmentsPerBlock + 1; }
};

/// The taps that fill in the points between samples: a sinc under a Kaiser window, one row for each point.
std::array<std::array<double, 2 * interpolationReach>, oversampling - 1> interpolationTaps() {
    constexpr double beta = 8;
    std::array<std::array<double, 2 * interpolationReach>, oversampling - 1> taps{};
    for (int phase = 1; phase < oversampling; ++phase) {
        for (int k = 0; k < 2 * interpolationReach; ++k) {
            // The distance from the wanted point to the sample under tap k. For phase 1, the point
            // a quarter after sample i, tap 15 is sample i at -0.25 and tap 16 the next at 0.75. A
            // whole number never occurs, so the sinc does not divide by zero.
            const double x = k - interpolationReach + 1 - double(phase) / oversampling;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double edge = x / interpolationReach;
            const double window =
                std::cyl_bessel_i(0.0, beta * std::sqrt(std::max(0.0, 1 - edge * edge))) / std::cyl_bessel_i(0.0, beta);
            taps[phase - 1][k] = sinc * window;
        }
    }
    return taps;
}

double truePeakOf(std::span<const SoundFrame> frames) {
    static const auto taps = interpolationTaps();
    double highest = 0;
    const auto count = static_cast<std::ptrdiff_t>(frames.size());
    for (const float SoundFrame::*side : {&SoundFrame::x, &SoundFrame::y}) {
        // Outside the recording there is silence, so the taps can reach 16 samples past either
        // end.
        const auto at = [&](std::ptrdiff_t i) { return i >= 0 && i < count ? double(frames[i].*side) : 0.0; };
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            // The sample itself is phase 0, for which there is no row of taps; the rows add the
            // three points between it and the next sample.
            highest = std::max(highest, std::abs(at(i)));
            for (const auto& row : taps) {
                double between = 0;
                for (int k = 0; k < 2 * interpolationReach; ++k)
                    between += row[k] * at(i + k - interpolationReach + 1);
                highest = std::max(highest, std::abs(between));
            }
        }
    }
    return 20 * std::log10(std::max(highest, 1e-10));
}

double correlationOf(std::span<const SoundFrame> frames) {
    double both = 0, left = 0, right = 0;
    for (const SoundFrame frame : frames) {
        both += double(frame.x) * frame.y;
        left += double(frame.x) * frame.x;
        right += double(frame.y) * frame.y;
    }
    // Equal sides give 1 and opposite ones -1. A silent side would divide by zero, so it counts as
    // unrelated.
    return left > 0 && right > 0 ? both / std::sqrt(left * right) : 0;
}

}  // namespace

SoundFigures SoundFigures::of(std::span<const SoundFrame> frames) {
    const Segments segments(frames);
    std::vector<double> powers;
    for (std::size_t first = 0; first < segments.blocks(); ++first)
        powers.push_back(segments.block(segments.left, first) + segments.block(segments.right, first));

    SoundFigures figures{.integratedLoudness = absoluteGate, .loudestMoment = absoluteGate};
    if (!powers.empty())
        figures.loudestMoment = lufs(std::ranges::max(powers));

    // The mean power of the blocks louder than the gate, or 0 when none is. The two lists are
    // passed together or not at all, and receive each side's share of the blocks that count.
    const auto meanAbove = [&](double gate, std::vector<double>* lefts, std::vector<double>* rights) {
        double sum = 0;
        std::size_t count = 0;
        for (std::size_t first = 0; first < powers.size(); ++first) {
            if (lufs(powers[first]) <= gate)
                continue;
            sum += powers[first];
            ++count;
            if (lefts) {
                lefts->push_back(segments.block(segments.left, first));
                rights->push_back(segments.block(segments.right, first));
            }
        }
        return count == 0 ? 0 : sum / double(count);
    };
    const double ungated = meanAbove(absoluteGate, nullptr, nullptr);
    // Silence, or less than 0.4 s of sound, leaves the loudness at -70 and the balance at 0.
    if (ungated > 0) {
        std::vector<double> lefts, rights;
        // The second gate follows the first mean: at -20 LUFS, blocks at -30 or below drop out, so
        // that quiet passages don't pull the figure down. The loudest block is at least as loud as
        // the mean, so one always remains.
        figures.integratedLoudness = lufs(meanAbove(lufs(ungated) + relativeGate, &lefts, &rights));
        // Sums do instead of means, since both lists have the same length. Twice the power on the
        // left gives about +3 dB.
        figures.balance = decibels(std::accumulate(lefts.begin(), lefts.end(), 0.0)) -
                          decibels(std::accumulate(rights.begin(), rights.end(), 0.0));
    }
    figures.truePeak = truePeakOf(frames);
    figures.correlation = correlationOf(frames);
    return figures;
}

std::vector<double> momentaryLoudness(std::span<const SoundFrame> frames) {
    const Segments segments(frames);
    std::vector<double> loudness;
    // Value i belongs to the block that begins at i tenths of a second. One second gives 7 values,
    // and less than 0.4 s gives none.
    for (std::size_t first = 0; first < segments.blocks(); ++first)
        loudness.push_back(lufs(segments.block(segments.left, first) + segments.block(segments.right, first)));
    return loudness;
}

double dipAt(std::span<const SoundFrame> frames, double seconds) {
    constexpr double warmUp = 1, around = 3, near = 0.5, window = 0.1, hop = 0.01;
    const auto frameAt = [&](double time) {
        return static_cast<std::size_t>(std::clamp(time * soundRate, 0.0, double(frames.size())));
    };
    // The filters start a second before the part that is measured, so that their settling does not
    // count. Near the beginning of the recording there is less room for this, down to none.
    const std::size_t begin = frameAt(seconds - around - warmUp);
    const std::size_t from = frameAt(seconds - around), to = frameAt(seconds + around);
    KWeighting weighLeft, weighRight;
    std::vector<double> power(to - begin);
    for (std::size_t i = begin; i < to; ++i)
        power[i - begin] = std::pow(weighLeft(frames[i].x), 2) + std::pow(weighRight(frames[i].y), 2);
    std::vector<double> sums(power.size() + 1);
    // sums[n] is the power of the first n frames from `begin`, so any window's mean takes one
    // subtraction instead of a new loop.
    std::partial_sum(power.begin(), power.end(), sums.begin() + 1);
    const auto meanPower = [&](std::size_t first, std::size_t last) {
        return last > first ? (sums[last - begin] - sums[first - begin]) / double(last - first) : 0.0;
    };

    const double reference = meanPower(from, to);
    const auto windowFrames = static_cast<std::size_t>(window * soundRate);
    double quietest = reference;
    for (double centre = seconds - near; centre <= seconds + near; centre += hop) {
        const std::size_t first = frameAt(centre - window / 2);
        // A window cut off by the end of the measured part is skipped. As `quietest` starts at the
        // reference, the result does not fall below 0; a window with a tenth of the reference
        // power gives 10 dB.
        if (first >= from && first + windowFrames <= to)
            quietest = std::min(quietest, meanPower(first, first + windowFrames));
    }
    return reference > 0 ? decibels(reference) - decibels(quietest) : 0;
}

JoinSteps stepsAt(std::span<const SoundFrame> frames, double seconds) {
    constexpr double gameFrame = 0.02, near = 0.01, around = 1.9;
    const auto frameAt = [&](double time) {
        // The lower bound is 1, not 0, because each step looks back at the frame before.
        return static_cast<std::size_t>(std::clamp(time * soundRate, 1.0, double(frames.size())));
    };
    const auto largestStep = [&](double from, double to) {
        double largest = 0;
        for (std::size_t i = frameAt(from); i < frameAt(to); ++i)
            largest = std::max({largest, double(std::abs(frames[i].x - frames[i - 1].x)),
                                double(std::abs(frames[i].y - frames[i - 1].y))});
        return largest;
    };
    // For a join at 10 s the inner stretch runs from 9.97 to 10.01 s, and the outer ones from 8.07
    // to 9.97 and from 10.01 to 11.91. They don't overlap, so a click at the join cannot raise the
    // figure it is compared with.
    const double first = seconds - gameFrame - near, last = seconds + near;
    return {largestStep(first, last), std::max(largestStep(first - around, first), largestStep(last, last + around))};
}

}  // namespace tq
