#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <string_view>

namespace tq {

/// A small generator (SplitMix64) that gives the same sequence for a seed on every machine.
/// The unseeded sources are in `platform/scene/Engine.h`.
class Random {
public:
    explicit Random(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed)) {}

    std::uint64_t nextBits();

    /// min <= result < max; `min` when the range is empty.
    int Next(int min, int max);

    /// 0 <= result < 1.
    double NextDouble();

    /// Uniform in 0..1.
    float value() { return static_cast<float>(NextDouble()); }
    float range(float min, float max) { return min + (max - min) * value(); }
    Vec2 insideUnitCircle();

private:
    std::uint64_t state_;
};

/// The same number for the same text in every run.
std::int32_t seedFromText(std::string_view text);

}  // namespace tq
