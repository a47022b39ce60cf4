#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace tq {

/// A renderer that is also this saves the drawing of what it hides.
class Occluder {
public:
    /// What it paints opaquely now, in its object's plane: an outline, and then holes that run the other way.
    virtual std::span<const std::vector<Vec2>> opaqueRings() const = 0;

    /// Whether it is the flat front of a solid body, whose walls are drawn apart from it.
    virtual bool frontsABody() const { return true; }

protected:
    ~Occluder() = default;
};

}  // namespace tq
