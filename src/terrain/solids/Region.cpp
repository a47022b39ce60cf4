/*
 * Cleans rings into an area with holes, measures how deep a point lies in it and splits it into
 * triangles. The constructor gives the rings their direction and cuts them into boxed stretches,
 * which `depthAt` searches. The edge helpers rely on that direction: outward is to the right of an
 * edge, which is out of the area for outline and holes alike.
 */
#include "terrain/solids/Region.h"

#include "terrain/builders/InputGeometryExtensions.h"
#include "terrain/builders/MeshUtilities.h"

namespace tq {

Region::Region(std::vector<Outline> rings) {
    for (Outline& ring : rings) {
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        // A first corner repeated at the end would make an edge of no length, which has no
        // direction.
        if (ring.size() > 1 && ring.front() == ring.back())
            ring.pop_back();
        if (ring.size() < 3)
            continue;
        rings_.push_back(counterClockwise(std::move(ring)));
        // The first ring kept is the outline; later ones are holes and run clockwise.
        if (rings_.size() > 1)
            std::ranges::reverse(rings_.back());
        addStretches(rings_.back());
    }
}

void Region::addStretches(const Outline& ring) {
    constexpr std::size_t edgesInStretch = 12;
    for (std::size_t first = 0; first < ring.size(); first += edgesInStretch) {
        Stretch& stretch = stretches_.emplace_back();
        // Neighbouring stretches share a corner, so no edge is lost between them. A ring of 20
        // corners gives 0 to 12 and 12 to 20, where 20 wraps round to 0.
        for (std::size_t i = first; i <= std::min(first + edgesInStretch, ring.size()); ++i)
            stretch.corners.push_back(ring[i % ring.size()]);
        stretch.bounds = boundsOf(stretch.corners);
    }
}

Rect Region::bounds() const {
    return rings_.empty() ? Rect() : boundsOf(rings_.front());
}

float Region::depthAt(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();  // Squared.
    bool inside = false;
    const auto gapTo = [&](const Stretch& stretch) {
        return lengthSquared(point - glm::clamp(point, stretch.bounds.min, stretch.bounds.max));
    };
    // No edge is nearer than its box, and the nearest is no farther than any corner.
    for (const Stretch& stretch : stretches_)
        nearest = std::min(nearest, lengthSquared(stretch.corners.front() - point));

    for (const Stretch& stretch : stretches_) {
        const Outline& corners = stretch.corners;
        if (gapTo(stretch) < nearest)
            for (std::size_t i = 1; i < corners.size(); ++i)
                nearest = std::min(nearest, lengthSquared(nearestOnSegment(corners[i - 1], corners[i], point) - point));
        // Tested apart from the distance: a stretch too far off to hold the nearest edge can still
        // count for the crossings, and leaving it out would turn the sign.
        if (stretch.bounds.min.y <= point.y && point.y <= stretch.bounds.max.y)
            for (std::size_t i = 1; i < corners.size(); ++i)
                inside = inside != passesRightOf(corners[i], corners[i - 1], point);
    }
    return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

Triangulation Region::triangulated(std::span<const Vec2> innerPoints) const {
    InputGeometry input;
    for (const Outline& ring : rings_) {
        if (&ring == &rings_.front())
            InputGeometryExtensions::AddRing(input, ring);
        else
            InputGeometryExtensions::AddRingAsHole(input, ring);
    }
    for (const Vec2& point : innerPoints)
        input.points.push_back({point});
    return triangulate(input);
}

int Edge::piecesOf(float pieceLength) const {
    return std::max(1, stepsAcross(length() - pieceLength / 2, pieceLength));
}

Edge edgeOf(const Outline& ring, std::ptrdiff_t index) {
    // The count is added because the remainder of a negative number is negative. With four
    // corners, index -1 gives the edge from corner 3 to corner 0.
    const std::ptrdiff_t count = std::ssize(ring);
    return {ring[(index + count) % count], ring[(index + count + 1) % count]};
}

Vec2 mitre(const Edge& before, const Edge& after) {
    // On a straight run this is the common normal; normals (1, 0) and (0, 1) give (1, 1). The 0.3
    // takes over once the dot product falls below -0.7.
    return (before.outward() + after.outward()) / std::max(1 + glm::dot(before.outward(), after.outward()), 0.3f);
}

}  // namespace tq
