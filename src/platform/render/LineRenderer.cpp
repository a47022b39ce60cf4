/*
 * Turns a list of points into a ribbon; bounds and drawing both work from points placed afresh at
 * each call.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::fields(Fields& f) {
    RibbonRenderer::fields(f);
    FIELDS(f, points, useWorldSpace, loop);
}

std::vector<Vec3> LineRenderer::worldPoints() const {
    std::vector<Vec3> placed = points;
    // A loop ends on its first point again, so three points give four; front() needs a list that
    // is not empty.
    if (loop && !points.empty())
        placed.push_back(points.front());
    if (!useWorldSpace)
        for (Vec3& point : placed)
            point = object().toWorld(point);
    return placed;
}

Bounds LineRenderer::worldBounds() const {
    return ribbonBounds(worldPoints());
}

void LineRenderer::draw(Painter& painter) {
    drawRibbon(painter, worldPoints());
}

}  // namespace tq
