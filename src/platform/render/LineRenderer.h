#pragma once

#include "platform/render/RibbonRenderer.h"

namespace tq {

/// Draws a band through its points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;  ///< Otherwise the points are relative to the object.
    bool loop = false;

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    void fields(Fields& f) override;

private:
    std::vector<Vec3> worldPoints() const;
};

}  // namespace tq
