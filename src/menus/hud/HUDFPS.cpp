/*
 * Averages the frame rate over an interval, then shows it rounded and coloured by how low it is.
 */
#include "menus/hud/HUDFPS.h"

#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

Color colorFor(float framesPerSecond) {
    constexpr Color red{1, 0, 0};
    constexpr Color yellow{1, 0.92f, 0};
    constexpr Color green{0, 1, 0};
    return framesPerSecond < 10 ? red : (framesPerSecond < 30 ? yellow : green);
}

}  // namespace

REGISTER_COMPONENT(HUDFPS);

void HUDFPS::fields(Fields& f) {
    FIELDS(f, updateInterval);
}

void HUDFPS::UpdateMethod(float timeDelta) {
    // A frame without length would divide by zero below.
    if (timeDelta <= 0)
        return;
    accum_ += 1 / timeDelta;
    frames_ += 1;
    timeleft_ -= timeDelta;
    if (timeleft_ > 0)
        return;

    // The mean of the frames' own rates: 0.1 s and 0.5 s give (10 + 2) / 2 = 6. Both sums restart
    // at zero.
    const float average = std::exchange(accum_, 0.f) / std::exchange(frames_, 0.f);
    timeleft_ = updateInterval;
    auto& text = object().get<Text>();
    text.setText(fmt::format("{:.0f}", std::round(average)));
    text.color = colorFor(average);
}

}  // namespace tq
