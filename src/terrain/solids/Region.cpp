#include "terrain/solids/Region.h"

#include "terrain/builders/InputGeometryExtensions.h"
#include "terrain/builders/MeshUtilities.h"

namespace tq {

Region::Region(std::vector<Outline> rings) {
    for (Outline& ring : rings) {
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        if (ring.size() > 1 && ring.front() == ring.back())
            ring.pop_back();
        if (ring.size() < 3)
            continue;
        rings_.push_back(counterClockwise(std::move(ring)));
        if (rings_.size() > 1)
            std::ranges::reverse(rings_.back());
    }
}

Rect Region::bounds() const {
    return rings_.empty() ? Rect() : boundsOf(rings_.front());
}

float Region::depthAt(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    for (const Outline& ring : rings_) {
        distance = std::min(distance, distanceToOutline(ring, point));
        inside = inside != contains(ring, point);
    }
    return inside ? distance : -distance;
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
    const std::ptrdiff_t count = std::ssize(ring);
    return {ring[(index + count) % count], ring[(index + count + 1) % count]};
}

Vec2 mitre(const Edge& before, const Edge& after) {
    return (before.outward() + after.outward()) / std::max(1 + glm::dot(before.outward(), after.outward()), 0.3f);
}

}  // namespace tq
