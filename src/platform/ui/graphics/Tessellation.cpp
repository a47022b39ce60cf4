/*
 * Builds shapes by appending to one list of points and one of triangle indices. Most edges are
 * made of runs of points at growing offsets, opaque inside and transparent outside, which
 * `joinLastRuns` ties together with quads. That works only if both runs have the same length and
 * order and were added last. `pixel` has to be set before a shape is added, because it gives the
 * fringe its width and curves their number of steps. `cropTo` rebuilds everything added so far, so
 * it comes after the shapes that it should cut.
 */
#include "platform/ui/graphics/Tessellation.h"

#include "platform/geometry/Polygon.h"

namespace tq {
namespace {

constexpr float longestMitre = 3;
constexpr float degreesPerStep = 22.5f;
constexpr int mostCornerSteps = 16;
constexpr int softSteps = 5;

/// The offset, to the left of a path that turns from `in` to `out`, that keeps a distance of 1 from both legs.
Vec2 mitre(Vec2 in, Vec2 out) {
    // The mean of the two normals is as long as the cosine of half the turn, so dividing it by its
    // squared length gives the mitre. Turning from (1, 0) to (0, 1) the mean is (-0.5, 0.5), its
    // squared length 0.5 and the result (-1, 1). The lower bound of 1/9 limits the length to 3 at
    // sharp turns and prevents a division by zero where the path doubles back.
    const Vec2 mean = leftOf(in + out) * 0.5f;
    return mean / std::max(lengthSquared(mean), 1 / (longestMitre * longestMitre));
}

/// Enough for the chords of a quarter circle to stay within a small part of a pixel of it.
int cornerSteps(float radiusInPixels) {
    // A radius of 25 pixels gives 5 * 1.6 + 1 = 9 steps, one of 100 reaches the limit of 16. With
    // 0 steps the corner is square.
    return radiusInPixels > 0.5f ? int(std::min(std::sqrt(radiusInPixels) * 1.6f + 1, float(mostCornerSteps))) : 0;
}

/// Counter-clockwise, `offset` outside the box's edge, with `steps + 1` points at each corner.
std::vector<Vec2> outlineOf(const RoundedBox& box, float offset, int steps) {
    const Vec2 halfSize = box.rect.size() * 0.5f;
    // An offset further inwards than the box is deep collapses it to its middle instead of turning
    // it inside out.
    const Vec2 half = glm::max(halfSize + offset, Vec2(0));
    // The radius changes with the offset, which keeps the arcs concentric: 10 at the edge is 8 at
    // an offset of -2.
    const float radius = steps > 0 ? std::max(0.f, std::min({box.radius, halfSize.x, halfSize.y}) + offset) : 0;
    std::vector<Vec2> points(std::size_t(4 * (steps + 1)));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 p = half - radius + radius * directionOf(90.f * float(step) / float(std::max(steps, 1)));
        const int run = steps + 1;
        points[step] = box.rect.center() + p;
        // The two mirrored corners are filled backwards, because mirroring reverses the direction
        // of their arcs.
        points[2 * run - 1 - step] = box.rect.center() + Vec2(-p.x, p.y);
        points[2 * run + step] = box.rect.center() - p;
        points[4 * run - 1 - step] = box.rect.center() + Vec2(p.x, -p.y);
    }
    return points;
}

/// Keeps the part of a convex polygon that lies to the left of the line from `a` to `b`.
void cutAlong(std::vector<Tessellation::Point>& polygon, Vec2 a, Vec2 b) {
    const auto side = [&](const Tessellation::Point& point) { return cross(b - a, point.position - a); };
    if (std::ranges::all_of(polygon, [&](const auto& point) { return side(point) >= 0; }))
        return;
    // A polygon wholly to the right of the line ends up empty, and further cuts leave it so.
    std::vector<Tessellation::Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& from = polygon[i];
        const auto& to = polygon[(i + 1) % polygon.size()];
        if (side(from) >= 0)
            kept.push_back(from);
        if ((side(from) >= 0) != (side(to) >= 0)) {
            // With sides of 3 and -1 the crossing lies at 3 / 4 of the way. The divisor cannot be
            // 0, since just one of the two is negative.
            const float t = side(from) / (side(from) - side(to));
            kept.push_back({lerpClamped(from.position, to.position, t), lerpClamped(from.color, to.color, t)});
        }
    }
    polygon = std::move(kept);
}

/// A cut across a stroke: the ways to its two edges, for a half width of 1.
struct Rib {
    Vec2 centre;
    Vec2 left;
    Vec2 right;
};

void addCap(std::vector<Rib>& ribs, Vec2 point, Vec2 along, bool isEnd) {
    for (float angle = 0; angle <= 90; angle += degreesPerStep) {
        // At the start the ribs open from straight back to square across the line, at the end they
        // close from there to straight ahead. Each cap has five, at 0, 22.5, 45, 67.5 and 90
        // degrees.
        const float fromAhead = isEnd ? 90 - angle : 180 - angle;
        ribs.push_back({point, rotated(along, fromAhead), rotated(along, -fromAhead)});
    }
}

void addJoint(std::vector<Rib>& ribs, Vec2 point, Vec2 in, Vec2 out) {
    const float turn = deltaAngle(angleOf(in), angleOf(out));
    const Vec2 inner = mitre(in, out);
    // Turns of less than 22.5 degrees get one mitred rib. One of 90 degrees gives 4 steps, and so
    // 6 ribs that are 18 degrees apart.
    const int steps = int(std::abs(turn) / degreesPerStep);
    if (steps == 0)
        ribs.push_back({point, inner, -inner});
    for (int step = 0; steps > 0 && step <= steps + 1; ++step) {
        const Vec2 swept = rotated(leftOf(in), turn * float(step) / float(steps + 1));
        // The inner side stays at the mitre while the outer one sweeps round the point. In a left
        // turn the inner side is the left one.
        ribs.push_back(turn > 0 ? Rib{point, inner, -swept} : Rib{point, swept, -inner});
    }
}

std::vector<Rib> ribsOf(std::span<const Vec2> path, bool closed) {
    const std::size_t count = path.size();
    const auto leg = [&](std::size_t from) { return normalized(path[(from + 1) % count] - path[from % count]); };
    std::vector<Rib> ribs;
    if (!closed)
        addCap(ribs, path.front(), leg(0), false);
    for (std::size_t i = 1; i < (closed ? count + 1 : count - 1); ++i)
        addJoint(ribs, path[i % count], leg(i - 1), leg(i));
    // The first rib again, so that the last quads close the loop.
    if (closed)
        ribs.push_back(ribs.front());
    else
        addCap(ribs, path.back(), leg(count - 2), true);
    return ribs;
}

}  // namespace

Color Shade::at(Vec2 point) const {
    const Vec2 way = end - start;
    // Equal ends would make the division below one by zero.
    return way == Vec2(0) ? from : lerpClamped(from, to, glm::dot(point - start, way) / lengthSquared(way));
}

void Tessellation::fillBox(const RoundedBox& box, const Shade& shade, float softness) {
    const Vec2 size = box.rect.size();
    const float fringe = std::max(softness, pixel);
    // Counted for the outermost run, which has the largest radius; all runs must share one count
    // to be joined.
    const int steps = cornerSteps((std::min({box.radius, size.x / 2, size.y / 2}) + softness / 2) / pixel);
    const auto count = std::uint32_t(4 * (steps + 1));
    // Colours blend linearly between runs, so a soft edge needs several to follow the smoothstep
    // curve. A softness of 10 puts them at -5, -3, -1, 1, 3 and 5.
    const int bands = softness > pixel ? softSteps : 1;
    for (int band = 0; band <= bands; ++band) {
        const float t = float(band) / float(bands);
        for (const Vec2 point : outlineOf(box, (t - 0.5f) * fringe, steps))
            add(point, shade, 1 - glm::smoothstep(0.f, 1.f, t));
        if (band == 0)
            addFan(nextIndex() - count, count);
        else
            joinLastRuns(count, true);
    }
}

void Tessellation::outlineBox(const RoundedBox& box, float width, Color color) {
    const Vec2 size = box.rect.size();
    const int steps = cornerSteps(std::min({box.radius, size.x / 2, size.y / 2}) / pixel);
    const float half = pixel / 2;
    // With a width of 2 and a pixel of 1 the rings lie at -2.5, -1.5, -0.5 and 0.5; the middle two
    // are opaque.
    const float offsets[] = {-width - half, -width + half, -half, half};
    for (int ring = 0; ring < 4; ++ring) {
        for (const Vec2 point : outlineOf(box, offsets[ring], steps))
            add(point, color, ring == 1 || ring == 2 ? 1 : 0);
        if (ring > 0)
            joinLastRuns(std::uint32_t(4 * (steps + 1)), true);
    }
}

void Tessellation::fillPolygon(std::span<const Vec2> corners, std::span<const std::uint32_t> triangles,
                               const Shade& shade, bool seamless) {
    // This has to come before the points are added: `nextIndex()` is then still the index of the
    // first corner.
    for (const std::uint32_t index : triangles)
        indices.push_back(nextIndex() + index);
    const std::size_t count = corners.size();
    for (const float ring : {0.f, 1.f}) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 inwards = mitre(normalized(corners[i] - corners[(i + count - 1) % count]),
                                       normalized(corners[(i + 1) % count] - corners[i]));
            // The mitre points to the left, which is inwards for counter-clockwise corners.
            // Seamless, the opaque ring lies on the corners and the other a pixel outside;
            // otherwise they lie half a pixel to either side.
            add(corners[i] - inwards * pixel * (seamless ? ring : ring - 0.5f), shade, 1 - ring);
        }
    }
    joinLastRuns(std::uint32_t(count), true);
}

void Tessellation::stroke(std::span<const Vec2> path, bool closed, float width, const Shade& shade) {
    if (path.size() < 2)
        return;
    // A line thinner than a pixel is drawn fainter instead.
    const float opacity = std::min(width / pixel, 1.f);
    // A width of 3 with a pixel of 1 is opaque up to 1 from the middle and gone at 2, so it is
    // half faded at 1.5, its true edge.
    const float core = std::max(width - pixel, 0.f) / 2;
    const std::uint32_t first = nextIndex();
    for (const Rib& rib : ribsOf(path, closed)) {
        add(rib.centre + rib.left * (core + pixel), shade, 0);
        add(rib.centre + rib.left * core, shade, opacity);
        add(rib.centre + rib.right * core, shade, opacity);
        add(rib.centre + rib.right * (core + pixel), shade, 0);
        // The first rib has none before it to be joined to, though `points` may already hold other
        // shapes.
        if (nextIndex() > first + 4)
            joinLastRuns(4, false);
    }
}

void Tessellation::cropTo(const RoundedBox& box) {
    // Half a pixel inside the edge, where the fringe of a box filled without softness begins.
    const std::vector<Vec2> edge = outlineOf(box, -pixel / 2, cornerSteps(box.radius / pixel));
    const std::vector<Point> oldPoints = std::exchange(points, {});
    const std::vector<std::uint32_t> oldIndices = std::exchange(indices, {});
    std::vector<Point> polygon;
    for (std::size_t i = 0; i < oldIndices.size(); i += 3) {
        polygon = {oldPoints[oldIndices[i]], oldPoints[oldIndices[i + 1]], oldPoints[oldIndices[i + 2]]};
        for (std::size_t k = 0; k < edge.size(); ++k)
            cutAlong(polygon, edge[k], edge[(k + 1) % edge.size()]);
        // The fan is added before its points, while `nextIndex()` is still the index of the first
        // of them. An empty polygon adds nothing.
        addFan(nextIndex(), std::uint32_t(polygon.size()));
        points.insert(points.end(), polygon.begin(), polygon.end());
    }
}

void Tessellation::add(Vec2 position, const Shade& shade, float opacity) {
    const Color color = shade.at(position);
    points.push_back({position, color.withAlpha(color.a * opacity)});
}

void Tessellation::addFan(std::uint32_t first, std::uint32_t count) {
    // Correct for convex runs only, since all triangles share the first point.
    for (std::uint32_t i = 2; i < count; ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Tessellation::joinLastRuns(std::uint32_t count, bool closed) {
    // With 12 points and a count of 4 the runs begin at 4 and 8. An open run leaves out the quad
    // from its last point back to its first.
    const std::uint32_t second = nextIndex() - count;
    const std::uint32_t first = second - count;
    for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
        const std::uint32_t next = (i + 1) % count;
        indices.insert(indices.end(), {first + i, second + i, second + next, first + i, second + next, first + next});
    }
}

}  // namespace tq
