#pragma once

#include "platform/animation/Curve.h"

namespace tq::CurveExtension {

/// Makes `inverseCurve` map the outputs of a curve that rises over 0..1 back to its inputs. Its tangents are flat.
void FillNormalizedInverseCurve(Curve& inverseCurve, const Curve& originalCurve, int numberOfSteps);

/// Points the tangents of every key, or of one, at its neighbours.
void UpdateAllLinearTangents(Curve& curve);
void UpdateTangentsFromMode(Curve& curve, std::size_t index);
float CalculateLinearTangent(const Curve& curve, std::size_t index, std::size_t toIndex);

}  // namespace tq::CurveExtension
