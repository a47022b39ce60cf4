#pragma once

namespace tq::Util::Noise {

/// Three-dimensional simplex noise in about 0..1, with features about one unit across; 0.5 at the origin.
float GetNoise(double pX, double pY, double pZ);

}  // namespace tq::Util::Noise
