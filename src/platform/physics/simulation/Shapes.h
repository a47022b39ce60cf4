#pragma once

#include "platform/physics/simulation/Figure.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/mat2x2.hpp>

#include <variant>

namespace tq {

using SolidShape = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

const b2Shape& baseOf(const SolidShape& shape);

/// An affine map of the plane.
struct Placement {
    glm::mat2 linear{1};
    Vec2 shift;

    Vec2 operator()(Vec2 point) const { return linear * point + shift; }

    /// The same but for rounding.
    bool resembles(const Placement& other) const;
};

/// The one gate through which geometry enters Box2D. Close points are welded, and whatever is too thin, too far out
/// or not finite is dropped.
std::vector<SolidShape> placeFigure(const Figure& figure, const Placement& placement);

/// Adds up shapes of any density.
class MassSum {
public:
    void add(const b2Shape& shape, float density);

    float mass() const { return static_cast<float>(mass_); }
    Vec2 center() const { return mass_ > 0 ? Vec2(moment_ / mass_) : Vec2(); }

    /// The moment of inertia about the centre, for a mass of 1.
    float gyration() const;

private:
    double mass_ = 0;
    glm::dvec2 moment_;
    double inertiaAboutOrigin_ = 0;
};

}  // namespace tq
