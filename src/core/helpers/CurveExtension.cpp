/*
 * Builds a sampled inverse of a curve and gives the keys of a curve straight-line tangents. The
 * inverse comes without tangents of its own, so a caller who wants straight pieces runs
 * UpdateAllLinearTangents on it afterwards.
 */
#include "core/helpers/CurveExtension.h"

namespace tq::CurveExtension {

void FillNormalizedInverseCurve(Curve& inverseCurve, const Curve& originalCurve, int numberOfSteps) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= numberOfSteps; ++i) {
        // Four steps give five keys, at inputs 0, 0.25, 0.5, 0.75 and 1. The special case for 0
        // avoids 0/0 when there are no steps.
        const float input = i == 0 ? 0 : float(i) / float(numberOfSteps);
        keys.push_back({.time = originalCurve.evaluate(input), .value = input});
    }
    inverseCurve.keys = std::move(keys);
}

void UpdateAllLinearTangents(Curve& curve) {
    for (std::size_t i = 0; i < curve.keys.size(); ++i)
        UpdateTangentsFromMode(curve, i);
}

void UpdateTangentsFromMode(Curve& curve, std::size_t index) {
    Curve::Key& key = curve.keys.at(index);
    // The first key has no left neighbour and the last no right one, so those outer tangents keep
    // their values.
    if (index > 0)
        key.inTangent = CalculateLinearTangent(curve, index, index - 1);
    if (index + 1 < curve.keys.size())
        key.outTangent = CalculateLinearTangent(curve, index, index + 1);
}

float CalculateLinearTangent(const Curve& curve, std::size_t index, std::size_t toIndex) {
    const Curve::Key& from = curve.keys.at(index);
    const Curve::Key& to = curve.keys.at(toIndex);
    return (from.value - to.value) / (from.time - to.time);
}

}  // namespace tq::CurveExtension
