#pragma once

#include "platform/geometry/Delaunay.h"
#include "platform/geometry/Polygon.h"

namespace tq {

/// An area with holes. Its rings run so that the area lies to their left.
class Region {
public:
    /// The outline and then the holes, each in either direction.
    explicit Region(std::vector<Outline> rings);

    const std::vector<Outline>& rings() const { return rings_; }
    Rect bounds() const;

    /// The distance to the nearest edge; negative outside.
    float depthAt(Vec2 point) const;

    Triangulation triangulated(std::span<const Vec2> innerPoints = {}) const;

private:
    /// A few edges in a row, which a search can pass over together.
    struct Stretch {
        Outline corners;
        Rect bounds;
    };

    void addStretches(const Outline& ring);

    std::vector<Outline> rings_;
    std::vector<Stretch> stretches_;
};

/// An edge of one of a region's rings.
struct Edge {
    Vec2 from;
    Vec2 to;

    float length() const { return glm::distance(from, to); }
    Vec2 along() const { return normalized(to - from); }
    Vec2 outward() const { return {along().y, -along().x}; }
    Vec2 at(float share) const { return glm::mix(from, to, share); }

    /// How many equal pieces come closest to this length; one at least.
    int piecesOf(float pieceLength) const;
};

/// The edge that leaves corner `index`, which may run past either end of the ring.
Edge edgeOf(const Outline& ring, std::ptrdiff_t index);

/// How far the corner between two edges moves when both move outward by one unit. Sharp corners are cut short.
Vec2 mitre(const Edge& before, const Edge& after);

}  // namespace tq
