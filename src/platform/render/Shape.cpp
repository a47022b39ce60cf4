#include "platform/render/Shape.h"

#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulator.h"
#include "platform/render/Ribbon.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

enum class GradientDirection { Up, Down, Left, Right, Out };

constexpr int sidesOfCorner = 5;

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

Outline boxOutline(Vec2 size, float corner) {
    const Vec2 half = glm::abs(size) * 0.5f;
    corner = clampTo(corner, 0.f, std::min(half.x, half.y));
    Outline outline;
    for (const float start : {0.f, 90.f, 180.f, 270.f}) {
        const Vec2 center = glm::sign(directionOf(start + 45)) * (half - corner);
        const Outline turn =
            corner > 0 ? arcPoints(center, Vec2(corner), start, start + 90, sidesOfCorner) : Outline{center};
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
    return shape.box ? boxOutline(*shape.box, shape.corner) : shape.points;
}

Mesh geometryOf(const Description& shape) {
    if (shape.radius)
        return roundMesh(shape);
    if (!shape.box && shape.points.empty())
        return {};
    Outline outline = shape.box ? boxOutline(*shape.box, shape.corner) : shape.points;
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
