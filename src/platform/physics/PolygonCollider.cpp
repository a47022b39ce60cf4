/*
 * Holds one or more closed paths and has them cut into convex pieces when the figure is asked for.
 * Scene files can give the first path as an attribute and further ones as child elements.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/physics/simulation/ConvexPieces.h"
#include "platform/physics/simulation/Figure.h"
#include "platform/scene/Fields.h"

namespace tq {

namespace {

struct PathElement {
    PolygonCollider::Path points;

    void fields(Fields& f) { FIELDS(f, points); }
};

}  // namespace

REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::fields(Fields& f) {
    Collider::fields(f);
    Path points;
    std::vector<PathElement> path;
    FIELDS(f, points, path);
    // Without the attribute, the first child element becomes the first path.
    if (!points.empty())
        paths_.push_back(std::move(points));
    for (PathElement& further : path)
        paths_.push_back(std::move(further.points));
}

const PolygonCollider::Path& PolygonCollider::points() const {
    // Gives callers a reference that stays valid when there is no path.
    static const Path none;
    return paths_.empty() ? none : paths_.front();
}

void PolygonCollider::setPoints(Path points) {
    setPaths({std::move(points)});
}

void PolygonCollider::setPaths(std::vector<Path> paths) {
    paths_ = std::move(paths);
    shapeChanged();
}

Figure PolygonCollider::figure() const {
    std::vector<Path> finite = paths_;
    // A path with a point that is not finite is left out as a whole; the others still count.
    std::erase_if(finite, [](const Path& path) { return !std::ranges::all_of(path, isFinite<2>); });
    return {.convexPolygons = convexPieces(finite)};
}

}  // namespace tq
