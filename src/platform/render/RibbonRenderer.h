#pragma once

#include "platform/animation/Gradient.h"
#include "platform/render/Renderer.h"

namespace tq {

/// What lines and trails share: a flat band through points, with u running 0..1 along it and v across it.
/// In scene files `width` sets both widths.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f;  ///< World units, whatever the object's scale.
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Gradient colors;  ///< From start to end.

    void fields(Fields& f) override;

protected:
    Bounds ribbonBounds(std::span<const Vec3> worldPoints) const;
    void drawRibbon(Painter& painter, std::span<const Vec3> worldPoints) const;
};

}  // namespace tq
