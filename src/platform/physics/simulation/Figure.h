#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tq {

/// What a collider consists of, in its own coordinates. Each kind of collider fills one member.
struct Figure {
    std::vector<std::vector<Vec2>> convexPolygons;
    std::vector<Vec2> line;
    float radius = 0;
};

}  // namespace tq
