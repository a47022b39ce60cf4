/*
 * Makes Box2D shapes from a figure and a placement, and sums up the mass of shapes. Polygons and
 * lines are first moved into place, with points that lie too close together welded; polygons then
 * lose their flat corners and are checked for thickness. Whatever is out of the world or too small
 * yields no shape instead of an error, so the result may be empty. `MassSum` works about the
 * origin and moves to the centre of mass only at the end.
 */
#include "platform/physics/simulation/Shapes.h"

#include "platform/geometry/Polygon.h"
#include "platform/physics/simulation/Numbers.h"

namespace tq {
namespace {

constexpr float thinnest = b2_linearSlop;
constexpr float greatestDensity = 1e4f;

/// Empty when any point is out of the world.
std::vector<Vec2> placeAndWeld(const std::vector<Vec2>& points, const Placement& placement) {
    std::vector<Vec2> placed;
    for (const Vec2 own : points) {
        const Vec2 point = placement(own);
        // Coordinates that are not numbers fail this test too.
        if (!isInWorld(point))
            return {};
        // Measured from the last point kept, not the last one read, so a row of very close points
        // is thinned out and does not vanish as a whole.
        if (placed.empty() || glm::distance(point, placed.back()) > thinnest)
            placed.push_back(point);
    }
    return placed;
}

/// Says whether it did, which makes a loop of the points.
bool dropClosingPoint(std::vector<Vec2>& points) {
    const std::size_t count = points.size();
    while (points.size() > 2 && glm::distance(points.front(), points.back()) <= thinnest)
        points.pop_back();
    return points.size() < count;
}

/// Rounding and welding can leave corners that no longer turn left.
void dropFlatCorners(std::vector<Vec2>& corners) {
    constexpr float leastTurn = 1e-4f;
    for (std::size_t i = 0; i < corners.size() && corners.size() > 2;) {
        const Vec2 in = corners[i] - corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 out = corners[(i + 1) % corners.size()] - corners[i];
        // The cross product of unit vectors is the sine of the turn, so the limit does not depend
        // on the size of the shape.
        if (cross(normalized(in), normalized(out)) > leastTurn) {
            ++i;
        } else {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a corner changes the turn at its neighbours, so the check starts over. It
            // ends at the latest with two corners, which `hasThickness` rejects.
            i = 0;
        }
    }
}

bool hasThickness(const std::vector<Vec2>& corners) {
    float doubleArea = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        doubleArea += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // Twice the area against length times least thickness: with a slop of 0.005, a strip 1 long
    // and 0.001 thick has 0.002 and is refused. Clockwise corners give a negative area and are
    // refused as well.
    return doubleArea > thinnest * glm::length(boundsOf(corners).size());
}

void addPolygon(std::vector<SolidShape>& shapes, const std::vector<Vec2>& outline, const Placement& placement) {
    std::vector<Vec2> corners = placeAndWeld(outline, placement);
    dropClosingPoint(corners);
    // A mirroring placement makes the outline clockwise. It has to be turned round before
    // `dropFlatCorners`, which would take its corners for flat ones.
    if (glm::determinant(placement.linear) < 0)
        std::ranges::reverse(corners);
    dropFlatCorners(corners);
    if (!hasThickness(corners))
        return;

    // Filled in by hand, because b2PolygonShape::Set has opinions of its own, and aborts on them.
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    polygon.m_centroid = toBox2D(averageOf(corners));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = normalized(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = toBox2D(corners[i]);
        // Points outwards for counter-clockwise corners: a bottom edge along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
    }
    shapes.emplace_back(polygon);
}

// Only one-sided edges know their neighbours, and so let things slide over the joins. Each stretch gets two.
void addLine(std::vector<SolidShape>& shapes, const std::vector<Vec2>& line, const Placement& placement) {
    std::vector<Vec2> points = placeAndWeld(line, placement);
    const bool isLoop = dropClosingPoint(points);
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        // An open line has no neighbour beyond its ends, so the point next to the end stands in,
        // as if the line turned back there. Only -1 and `count` can fall outside.
        const int turnedBackAtEnds = i < 0 ? 1 : (i == count ? count - 2 : i);
        return toBox2D(points[isLoop ? (i + count) % count : turnedBackAtEnds]);
    };
    // A loop has one more stretch, from the last point back to the first: 4 points make 8 edges as
    // a loop, and 6 as an open line.
    for (int i = 0; i < (isLoop ? count : count - 1); ++i) {
        b2EdgeShape edge;
        edge.SetOneSided(at(i - 1), at(i), at(i + 1), at(i + 2));
        shapes.emplace_back(edge);
        // The same stretch in reverse, so that it faces the other side.
        edge.SetOneSided(at(i + 2), at(i + 1), at(i), at(i - 1));
        shapes.emplace_back(edge);
    }
}

void addCircle(std::vector<SolidShape>& shapes, float radius, const Placement& placement) {
    b2CircleShape circle;
    circle.m_p = toBox2D(placement.shift);
    // A circle stays a circle under uneven scaling and takes the larger factor: radius 0.5 scaled
    // by 2 and 3 becomes 1.5.
    circle.m_radius = radius * std::max(glm::length(placement.linear[0]), glm::length(placement.linear[1]));
    // Also passes over figures without a circle, whose radius is 0, and a radius that is not a
    // number.
    if (circle.m_radius > thinnest / 2 && circle.m_radius < worldExtent && isInWorld(placement.shift))
        shapes.emplace_back(circle);
}

}  // namespace

const b2Shape& baseOf(const SolidShape& shape) {
    return std::visit([](const b2Shape& base) -> const b2Shape& { return base; }, shape);
}

bool Placement::resembles(const Placement& other) const {
    // The tolerance is absolute up to length 1 and relative beyond: 0.00001 there, 0.001 at length
    // 100.
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= 1e-5f * std::max(1.f, glm::length(a)); };
    return near(linear[0], other.linear[0]) && near(linear[1], other.linear[1]) && near(shift, other.shift);
}

std::vector<SolidShape> placeFigure(const Figure& figure, const Placement& placement) {
    std::vector<SolidShape> shapes;
    for (const auto& outline : figure.convexPolygons)
        addPolygon(shapes, outline, placement);
    addLine(shapes, figure.line, placement);
    addCircle(shapes, figure.radius, placement);
    return shapes;
}

void MassSum::add(const b2Shape& shape, float density) {
    b2MassData part;
    shape.ComputeMass(&part, limited(density, 0, greatestDensity));
    mass_ += part.mass;
    moment_ += glm::dvec2(part.center.x, part.center.y) * double{part.mass};
    // Box2D gives the inertia about the shape's origin, not its centre, so the parts can simply be
    // added.
    inertiaAboutOrigin_ += part.I;
}

float MassSum::gyration() const {
    if (mass_ <= 0)
        return 1;
    // Box2D subtracts the same offset in floats, and aborts unless something is left.
    const float offset = lengthSquared(center());
    // Inertia per mass, moved from the origin to the centre: mass 2, inertia 10 and a centre at
    // (2, 0) give 5 - 4 = 1. The lower bound keeps the result positive when rounding eats up the
    // difference.
    return std::max(static_cast<float>(inertiaAboutOrigin_ / mass_) - offset, 1e-5f * (1 + offset));
}

}  // namespace tq
