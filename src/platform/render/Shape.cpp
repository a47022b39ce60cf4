#include "platform/render/Shape.h"

#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulator.h"
#include "platform/render/Ribbon.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

enum class GradientDirection { Up, Down, Left, Right, Out };

/// How many pixels a unit of the world takes where a level is seen closest in play: at 1280 x 720 its standard view is
/// 41.4 units high, and camera zones only widen it.
constexpr float pixelsPerUnitInPlay = 720 / 41.4f;

/// The sides of a quarter turn of a rounded corner whose outermost rim has this radius in pixels.
///
/// A side that turns through an angle a lies inside its arc by at most radius x (1 - cos(a / 2)). The sides are as few
/// as keep that under a quarter of a pixel where a level is seen closest: the four samples a pixel that smoothed edges
/// are measured against see an edge move in steps of about a quarter of a pixel. The same shapes are seen larger only
/// in the main menu (1.7 times), the landing close-up of the first level (1.9), the editor (1.3 at most) and the
/// workshop (2.7), where it stays under two thirds of a pixel. Two sides at least, so that a corner seen larger than it
/// was counted for still turns and never reads as a bevel; five at most, as every corner had before: the few corners
/// too large for five to keep under a quarter, over 20 pixels, looked round with them.
int sidesOfCorner(float radius) {
    constexpr float gap = 0.25f;
    constexpr int fewest = 2;
    constexpr int most = 5;
    if (radius <= gap)
        return fewest;
    const float widestTurn = 2 * std::acos(1 - gap / radius);
    return std::clamp(static_cast<int>(std::ceil(pi / 2 / widestTurn)), fewest, most);
}

/// A shape as its element describes it.
struct Description {
    std::vector<Vec2> points;
    std::optional<Vec2> box;
    float corner = 0;
    std::optional<Vec2> radius;
    float inner = 0;
    std::optional<Vec2> arc;
    int sides = 40;  ///< Of the whole circle.
    float stroke = 0;
    bool closed = false;
    Vec2 offset;
    std::optional<Color> color2;
    GradientDirection gradient = GradientDirection::Up;
    float pixelsPerUnit = pixelsPerUnitInPlay;  ///< Not a field: the object's own scale is part of it.

    void read(Fields& f) {
        FIELDS(f, points, box, corner, radius, inner, arc, sides, stroke, closed, offset, color2, gradient);
        if (!points.empty() + box.has_value() + radius.has_value() > 1)
            fail("give only one of points, box and radius");
        if (!points.empty() && points.size() < (stroke > 0 ? 2U : 3U))
            fail("too few points");
        if (sides < 3 || sides > 1000)
            fail("sides must be from 3 to 1000");
    }
};

Outline boxOutline(const Description& shape) {
    const Vec2 half = glm::abs(*shape.box) * 0.5f;
    const float corner = clampTo(shape.corner, 0.f, std::min(half.x, half.y));
    // A stroke reaches half its width beyond the outline, where its rim turns the widest.
    const int sides = sidesOfCorner((corner + shape.stroke / 2) * shape.pixelsPerUnit);
    Outline outline;
    for (const float start : {0.f, 90.f, 180.f, 270.f}) {
        const Vec2 center = glm::sign(directionOf(start + 45)) * (half - corner);
        const Outline turn = corner > 0 ? arcPoints(center, Vec2(corner), start, start + 90, sides) : Outline{center};
        outline.insert(outline.end(), turn.begin(), turn.end());
    }
    return outline;
}

/// A whole circle ends on its first point.
Outline rimOf(const Description& shape) {
    const Vec2 arc = shape.arc.value_or(Vec2(0, 360));
    const float share = clamp01(std::abs(arc.y - arc.x) / 360);
    Outline rim = arcPoints({}, *shape.radius, arc.x, arc.y, std::max(roundToInt(share * float(shape.sides)), 1));
    if (!shape.arc)
        rim.back() = rim.front();
    return rim;
}

Mesh bandBetween(const Outline& one, const Outline& other) {
    Mesh mesh;
    for (std::uint32_t i = 0; i < one.size(); ++i) {
        mesh.positions.emplace_back(one[i], 0);
        mesh.positions.emplace_back(other[i], 0);
        if (i > 0)
            mesh.addQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return mesh;
}

Mesh strokeAlong(const Outline& line, float width, bool closed) {
    std::vector<Vec3> points;
    for (const Vec2 point : line)
        points.emplace_back(point, 0);
    if (closed)
        points.push_back(points.front());

    Outline left = ribbonOffsets(points);
    Outline right = left;
    for (std::size_t i = 0; i < points.size(); ++i) {
        left[i] = Vec2(points[i]) + left[i] * (width / 2);
        right[i] = Vec2(points[i]) - right[i] * (width / 2);
    }
    return bandBetween(right, left);
}

Mesh fanAroundOrigin(const Outline& rim) {
    Mesh mesh;
    mesh.positions.emplace_back();
    for (const Vec2 point : rim)
        mesh.positions.emplace_back(point, 0);
    for (std::uint32_t i = 2; i < mesh.vertexCount(); ++i)
        mesh.addTriangle(0, i, i - 1);
    return mesh;
}

Mesh filled(const Outline& outline) {
    Mesh mesh;
    for (const Vec2 point : outline)
        mesh.positions.emplace_back(point, 0);
    for (const int index : triangulatePolygon(outline))
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
    return mesh;
}

Mesh roundMesh(const Description& shape) {
    const Outline rim = rimOf(shape);
    if (shape.stroke > 0)
        return strokeAlong(rim, shape.stroke, false);
    if (shape.inner <= 0 || shape.radius->x == 0)
        return fanAroundOrigin(rim);
    Outline hole = rim;
    for (Vec2& point : hole)
        point *= shape.inner / shape.radius->x;
    return bandBetween(rim, hole);
}

/// The edge of a shape that is filled all over, without the hole of a ring or the gap of an arc.
Outline wholeOutlineOf(const Description& shape) {
    if (shape.stroke > 0 || shape.inner > 0 || shape.arc)
        return {};
    if (shape.radius) {
        Outline rim = rimOf(shape);
        rim.pop_back();  // It ends on its first point.
        return rim;
    }
    return shape.box ? boxOutline(shape) : shape.points;
}

Mesh geometryOf(const Description& shape) {
    if (shape.radius)
        return roundMesh(shape);
    if (!shape.box && shape.points.empty())
        return {};
    Outline outline = shape.box ? boxOutline(shape) : shape.points;
    if (shape.stroke > 0)
        return strokeAlong(outline, shape.stroke, shape.closed || shape.box);
    if (!shape.box || shape.gradient != GradientDirection::Out)
        return filled(outline);
    outline.push_back(outline.front());
    return fanAroundOrigin(outline);
}

/// A round shape's coordinates span its whole ellipse, so that an arc is shaded like the ring that it is part of.
void addCoordinates(Mesh& mesh, const Description& shape) {
    const Bounds box = shape.radius ? Bounds{Vec3(-*shape.radius, 0), Vec3(*shape.radius, 0)} : mesh.bounds();
    for (const Vec3& position : mesh.positions)
        mesh.uvs.emplace_back(inverseLerp(box.min.x, box.max.x, position.x),
                              inverseLerp(box.min.y, box.max.y, position.y));
}

float distanceAlong(GradientDirection direction, Vec2 uv) {
    switch (direction) {
    case GradientDirection::Up: return uv.y;
    case GradientDirection::Down: return -uv.y;
    case GradientDirection::Left: return -uv.x;
    case GradientDirection::Right: return uv.x;
    case GradientDirection::Out: break;
    }
    return glm::distance(uv, Vec2(0.5f));
}

void addGradient(Mesh& mesh, Color from, Color to, GradientDirection direction) {
    std::vector<float> distances;
    distances.reserve(mesh.uvs.size());
    for (const Vec2 uv : mesh.uvs)
        distances.push_back(distanceAlong(direction, uv));
    const auto [nearest, farthest] = std::ranges::minmax(distances);
    for (const float distance : distances)
        mesh.colors.push_back(lerpClamped(from, to, inverseLerp(nearest, farthest, distance)));
}

}  // namespace

REGISTER_COMPONENT(Shape);

void Shape::fields(Fields& f) {
    Renderer::fields(f);  // NOLINT(bugprone-parent-virtual-call): it makes its own mesh, so a file may name none.
    Description shape;
    shape.read(f);
    // Counted at the scale it is built with; one that shrinks it is not trusted to last, as a shape may grow into view.
    const Vec3 scale = glm::abs(object().worldScale());
    shape.pixelsPerUnit *= std::max({1.f, scale.x, scale.y});

    Mesh mesh = geometryOf(shape);
    if (mesh.positions.empty())
        return;
    addCoordinates(mesh, shape);
    if (shape.color2)
        addGradient(mesh, std::exchange(color, Color::white()), *shape.color2, shape.gradient);
    for (Vec3& position : mesh.positions)
        position += Vec3(shape.offset, 0);
    setMesh(std::move(mesh));

    outline_.clear();
    if (!shape.color2) {
        outline_ = wholeOutlineOf(shape);
        for (Vec2& point : outline_)
            point += shape.offset;
    }
}

std::span<const std::vector<Vec2>> Shape::opaqueRings() const {
    // The plain material paints the colour as it is, and at full alpha blending changes nothing.
    const bool opaque = !material && !texture && color.a >= 1 && !outline_.empty();
    return opaque ? std::span(&outline_, 1) : std::span<const std::vector<Vec2>>();
}

}  // namespace tq
