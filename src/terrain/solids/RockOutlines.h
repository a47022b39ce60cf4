#pragma once

#include "platform/base/Random.h"
#include "terrain/solids/Region.h"

namespace tq {

class Fields;

/// A band along a line: a wall, or a tunnel.
struct Band {
    std::vector<Vec3> path;  ///< A third number is the width at that point.
    float width = 3;
    float margin = 0;    ///< Added on every side.
    bool domed = false;  ///< Its ends bulge by half its width, where they would otherwise be cut off square.

    /// Empty for a path of fewer than two points.
    Outline outline() const;
    void fields(Fields& f);
};

/// Breaks the edges into pieces about `step` long and pushes the breaks out by `roughness` at most. The result
/// covers the region, so that nothing unseen can be hit. Level ground stays level, for things to stand on.
Region roughened(const Region& region, float step, float roughness, Vec2 up, Random& random);

/// A floating island: a level top centred on the origin, and crags that taper to a point `size.y` below it.
Outline islandOutline(Vec2 size, Random& random);

/// A ring of `sides` corners, each drawn in by up to the share `unevenness` of the radius.
Outline lumpOutline(Vec2 radius, int sides, float unevenness, Random& random);

}  // namespace tq
