#pragma once

#include "platform/base/Color.h"

#include <string_view>
#include <vector>

namespace tq {

/// Colours blended along 0..1; white without stops.
/// In scene files: "0 #FFF0C0, 0.3 #FF7040, 1 #FF704000". Stops without a number are spread evenly.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    std::vector<Stop> stops;  ///< In order of time.

    Color evaluate(float time) const;
};

void parseField(std::string_view text, Gradient& gradient);

}  // namespace tq
