#pragma once

#include "platform/base/Random.h"
#include "terrain/solids/Region.h"

namespace tq {

/// Breaks the edges into pieces about `step` long and pushes the breaks out by `roughness` at most. The result
/// covers the region, so that nothing unseen can be hit. Level ground stays level, for things to stand on.
Region roughened(const Region& region, float step, float roughness, Vec2 up, Random& random);

/// A floating island: a level top centred on the origin, and crags that taper to a point `size.y` below it.
Outline islandOutline(Vec2 size, Random& random);

/// A ring of `sides` corners, each drawn in by up to the share `unevenness` of the radius.
Outline lumpOutline(Vec2 radius, int sides, float unevenness, Random& random);

}  // namespace tq
