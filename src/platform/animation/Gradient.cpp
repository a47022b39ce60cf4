/*
 * Blends colours between timed stops and reads the stops from text. Evaluation searches by time,
 * so the parser rejects stops that go backwards.
 */
#include "platform/animation/Gradient.h"

#include "platform/base/Error.h"
#include "platform/scene/FieldText.h"

namespace tq {

Color Gradient::evaluate(float time) const {
    if (stops.empty())
        return Color::white();
    // At a time shared by two stops the later one wins, which gives a hard edge.
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin())
        return stops.front().color;
    if (next == stops.end())
        return stops.back().color;
    const Stop& previous = *std::prev(next);
    return lerpClamped(previous.color, next->color, inverseLerp(previous.time, next->time, time));
}

void parseField(std::string_view text, Gradient& gradient) {
    const auto written = splitText(text, ",");
    gradient.stops.clear();
    for (const std::string_view item : written) {
        const auto words = splitText(item);
        if (words.size() > 2)
            fail("the stop \"{}\" is not a time and a colour", item);
        Gradient::Stop stop;
        // Goes by the place in the whole list, numbered stops included: the second of three gets
        // 0.5. A written time replaces it.
        stop.time = inverseLerp(0, static_cast<float>(written.size() - 1), static_cast<float>(gradient.stops.size()));
        if (words.size() == 2)
            parseField(words.front(), stop.time);
        // The last word is the colour whether or not a time stands before it.
        parseField(words.back(), stop.color);
        if (!gradient.stops.empty() && stop.time < gradient.stops.back().time)
            fail("the stop \"{}\" is out of order", item);
        gradient.stops.push_back(stop);
    }
}

}  // namespace tq
