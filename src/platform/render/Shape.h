#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"

namespace tq {

/// A flat shape straight from a scene file, as one of:
///
///     <Shape points="0 0, 4 0, 4 3, 2 1"/>            a polygon, which may be concave
///     <Shape box="4 1" corner="0.2"/>                 centred; the corners may be rounded
///     <Shape radius="2"/>  <Shape radius="3 1"/>      a circle or an ellipse; `sides="6"` makes it a hexagon
///     <Shape radius="2" inner="1.5" arc="0 90"/>      a ring, an arc of one, or without `inner` a sector
///     <Shape points="0 0, 3 1, 5 0" stroke="0.2"/>    a line along the points; `closed="true"` joins its ends
///
/// `stroke` also turns a box or a circle into its outline, and `offset` moves any shape. `color2` makes a gradient
/// from `color` to it, in the direction `gradient`: Up (the default), Down, Left, Right or Out from the middle.
/// The gradient's colours are part of the mesh, and the member `color` then starts white.
///
/// Filled in one colour, fully opaque and plainly painted, it hides what lies behind it, as a backdrop of its own.
class Shape : public MeshRenderer, public Occluder {
public:
    void fields(Fields& f) override;
    std::span<const std::vector<Vec2>> opaqueRings() const override;
    bool frontsABody() const override { return false; }

private:
    std::vector<Vec2> outline_;  ///< Empty unless it is filled in one colour.
};

}  // namespace tq
