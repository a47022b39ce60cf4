/*
 * Evaluates a cubic curve through timed keys and reads such curves from text. Parsing collects all
 * keys first and then chooses tangents for those that gave none, since a tangent depends on the
 * neighbouring keys. Evaluation relies on the keys being in order of time, which the parser
 * enforces.
 */
#include "platform/animation/Curve.h"

#include "platform/base/Error.h"
#include "platform/scene/FieldText.h"

namespace tq {
namespace {

float slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time form a step, which counts as level instead of dividing by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// Slopes of 1 and 3 give a smooth tangent of 1.5; slopes of opposite sign give 0, so a peak is
// level at its key. The first and last keys use the slope of their one span on both sides, and a
// lone key gets 0.
void chooseTangents(std::vector<Curve::Key>& keys, std::size_t i, bool linear) {
    const std::size_t last = keys.size() - 1;
    const float before = i > 0 ? slope(keys[i - 1], keys[i]) : slope(keys[0], keys[std::min<std::size_t>(1, last)]);
    const float after = i < last ? slope(keys[i], keys[i + 1]) : before;
    // The harmonic mean keeps each span between its two keys.
    const float smooth = before * after > 0 ? 2 * before * after / (before + after) : 0;
    keys[i].inTangent = linear ? before : smooth;
    keys[i].outTangent = linear ? after : smooth;
}

}  // namespace

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve{{{startTime, startValue}, {endTime, endValue}}};
    chooseTangents(curve.keys, 0, true);
    chooseTangents(curve.keys, 1, true);
    return curve;
}

float Curve::evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than the time. Where two keys share a time the later one
    // wins, and the span below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // A cubic Hermite span.
    const Key& previous = *std::prev(next);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rise = next->value - previous.value;
    // Tangents are per unit of time, but t runs from 0 to 1 across the span, so they are scaled to
    // match.
    const float leaving = previous.outTangent * span;
    const float arriving = next->inTangent * span;
    // At t = 1 the bracket adds up to the rise, which lands on the next key. With level tangents
    // and a rise of 4, t = 0.5 adds 2.
    return previous.value +
           t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

void parseField(std::string_view text, Curve& curve) {
    constexpr std::string_view linearMark = "linear:";
    const bool linear = text.starts_with(linearMark);
    const auto written = splitText(text.substr(linear ? linearMark.size() : 0), ",");

    curve.keys.clear();
    std::vector<std::size_t> withoutTangents;
    for (const std::string_view item : written) {
        const auto words = splitText(item);
        // A single number is accepted only when it is the whole text; it goes into the value's
        // slot, not the time's.
        const bool constant = words.size() == 1 && written.size() == 1;
        if (!constant && words.size() != 2 && words.size() != 4)
            fail("the key \"{}\" is not a time and a value", item);
        Vec4 numbers;
        for (std::size_t i = 0; i < words.size(); ++i)
            parseField(words[i], numbers[constant ? 1 : static_cast<int>(i)]);
        // Equal times pass, which is how a step is written.
        if (!curve.keys.empty() && numbers[0] < curve.endTime())
            fail("the key \"{}\" is out of order", item);
        if (words.size() < 4)
            withoutTangents.push_back(curve.keys.size());
        curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    for (const std::size_t i : withoutTangents)
        chooseTangents(curve.keys, i, linear);
}

}  // namespace tq
