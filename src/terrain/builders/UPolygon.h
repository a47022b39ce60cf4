#pragma once

#include "platform/geometry/Polygon.h"

#include <functional>

namespace tq {

/// A ring of a low-poly shape, for telling which points lie within it.
struct UPolygon {
    Outline points;

    bool PointInPolygon(Vec2 point) const { return contains(points, point); }

    /// Hands each edge to whatever draws debugging lines.
    void GizmoDraw(const std::function<void(Vec2 from, Vec2 to)>& drawLine) const {
        for (std::size_t i = 0; i < points.size(); ++i)
            drawLine(points[i], points[(i + 1) % points.size()]);
    }
};

}  // namespace tq
