#pragma once

#include <optional>
#include <string>

namespace tq {

class Words;

/// One test of a route's `wait until`.
struct Condition {
    enum class Quantity { time, x, y, vx, vy, angle, spin, scalex, scaley, distance, gone, present };

    std::string object;  ///< Empty for the time.
    Quantity quantity = Quantity::time;
    std::optional<float> period;
    std::optional<float> low;
    std::optional<float> high;

    static Condition read(Words& words);

    /// A range whose low end lies above its high end wraps round, as angles and periods do.
    bool admits(float value) const;
};

}  // namespace tq
