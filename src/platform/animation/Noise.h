#pragma once

namespace tq {

/// Smooth gradient noise in 0..1 with features about one unit across; 0.5 at whole coordinates.
float perlinNoise(float x, float y);

}  // namespace tq
