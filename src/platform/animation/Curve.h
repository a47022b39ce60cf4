#pragma once

#include <string_view>
#include <vector>

namespace tq {

/// A smooth function through keys. Before the first key and after the last it is level; without keys it is 0.
///
/// In scene files: "time value, time value, …", or one number for a constant. The curve eases through such keys
/// without overshooting them. A key may add its two tangents, and a leading "linear:" joins the keys by straight lines.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Slope, in value per unit of time.
        float outTangent = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve constant(float value) { return {{{0, value}}}; }
    static Curve linear(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }
};

void parseField(std::string_view text, Curve& curve);

}  // namespace tq
