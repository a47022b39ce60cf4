#include "platform/scene/Fields.h"
#include "terrain/builders/MeshUtilities.h"
#include "terrain/solids/Layers.h"

namespace tq {
namespace {

/// Paints boxes, but only where they lie in a region.
class Stencil {
public:
    Stencil(Brush& brush, const Region& region) : brush_(brush), bounds_(region.bounds()) {
        const Triangulation shape = region.triangulated();
        float area = 0;
        for (const auto& [a, b, c] : shape.triangles) {
            const Outline corners{shape.points[a], shape.points[b], shape.points[c]};
            pieces_.push_back({corners, boundsOf(corners)});
            area += signedArea(corners);
        }
        isBox_ = area > bounds_.size().x * bounds_.size().y - 0.001f;
    }

    /// Whether the region fills its bounds, so that nothing is cut to a slant.
    bool isBox() const { return isBox_; }

    /// `inside` promises that no edge comes near the box.
    void fill(const Rect& box, bool inside, Color color) const {
        if (inside || isBox_) {
            const Vec2 low = glm::max(box.min, bounds_.min);
            const Vec2 high = glm::min(box.max, bounds_.max);
            if (low.x < high.x && low.y < high.y)
                brush_.fill({low, {high.x, low.y}, high, {low.x, high.y}}, color);
            return;
        }
        for (const Piece& piece : pieces_)
            if (piece.bounds.overlaps(box))
                brush_.fill(clipped(piece.corners, box), color);
    }

private:
    struct Piece {
        Outline corners;
        Rect bounds;
    };

    Brush& brush_;
    Rect bounds_;
    std::vector<Piece> pieces_;
    bool isBox_ = false;
};

/// The colour of the joints.
Color groundOf(const Brush& brush) {
    return brush.lit(brush.color, -0.5f);
}

void paintBlock(const Courses& courses, Brush& brush, const Region& region, const Stencil& stencil, const Rect& cell) {
    const float reach = glm::length(cell.size()) / 2;
    const float depth = region.depthAt(cell.center());
    if (depth < -reach)
        return;

    constexpr float darkestDepth = 14;
    const bool inside = depth > reach;
    const Color tone = brush.lit(brush.color, brush.stray(courses.variety) - 0.3f * clamp01(depth / darkestDepth));
    const Rect block{cell.min + courses.joint / 2, cell.max - courses.joint / 2};
    const float lip = block.max.y - courses.joint * 1.2f;
    stencil.fill({block.min, {block.max.x, lip}}, inside, tone);
    stencil.fill({{block.min.x, lip}, block.max}, inside, brush.lit(tone, 0.18f));

    if (stencil.isBox()) {
        // The joint around the block, rather than a ground under them all, which would fill the face twice. Only boxes
        // have edges exact enough for that: cutting to a slanting side can leave a crack a sample wide.
        const Color joint = groundOf(brush);
        stencil.fill({cell.min, {cell.max.x, block.min.y}}, inside, joint);
        stencil.fill({{cell.min.x, block.max.y}, cell.max}, inside, joint);
        stencil.fill({{cell.min.x, block.min.y}, {block.min.x, block.max.y}}, inside, joint);
        stencil.fill({{block.max.x, block.min.y}, {cell.max.x, block.max.y}}, inside, joint);
    }

    if (courses.rivets <= 0)
        return;
    const Vec2 offset = block.size() / 2.f - courses.rivets * 3.5f;
    for (const Vec2& corner : {offset, -offset, Vec2(offset.x, -offset.y), Vec2(-offset.x, offset.y)})
        if (const Vec2 spot = block.center() + corner; depth > reach || region.depthAt(spot) > courses.rivets)
            brush.stud(spot, courses.rivets, tone);
}

}  // namespace

void Courses::fields(Fields& f) {
    FIELDS(f, size, stagger, joint, variety, rivets, upright);
}

IVec2 Courses::countIn(const Rect& bounds) const {
    const Vec2 wanted = upright ? Vec2(size.y, size.x) : size;
    return glm::max(cellsAcross(bounds.size() - wanted / 2.f, wanted), 1);
}

std::optional<CoursePattern> Courses::paintPattern(Brush& brush, const Region& region) const {
    if (rivets > 0)
        return std::nullopt;
    const Rect bounds = region.bounds();
    const std::uint32_t first = brush.mesh.vertexCount();
    const Triangulation shape = region.triangulated();
    for (const auto& [a, b, c] : shape.triangles)
        brush.fill({shape.points[a], shape.points[b], shape.points[c]}, Color::white().withAlpha(brush.color.a));
    brush.mesh.uvs.resize(brush.mesh.vertexCount(), Vec2(-1));
    for (std::uint32_t i = first; i < brush.mesh.vertexCount(); ++i)
        brush.mesh.uvs[i] = Vec2(brush.mesh.positions[i]) - bounds.min;
    const Vec2 cell = bounds.size() / Vec2(countIn(bounds));
    return CoursePattern{.cell = {cell, joint, stagger},
                         .bounds = {bounds.size(), variety, upright ? 1 : 0},
                         .seed = float(brush.random.nextBits() & 0xFFFF),
                         .base = brush.color,
                         .sunlit = brush.sunlit,
                         .shadowed = brush.shadowed};
}

void Courses::paint(Brush& brush, const Region& region) const {
    const Rect bounds = region.bounds();
    const Stencil stencil(brush, region);
    if (!stencil.isBox())
        stencil.fill(bounds, false, groundOf(brush));

    const IVec2 count = countIn(bounds);
    const Vec2 cell = bounds.size() / Vec2(count);
    const int along = upright ? 1 : 0;
    const int across = 1 - along;
    for (int course = 0; course < count[across]; ++course) {
        const float shift = course % 2 == 0 ? 0 : stagger;
        for (int block = 0; float(block) - shift < float(count[along]); ++block) {
            Vec2 place;
            place[along] = float(block) - shift;
            place[across] = float(course);
            paintBlock(*this, brush, region, stencil, {bounds.min + place * cell, bounds.min + (place + 1.f) * cell});
        }
    }
}

}  // namespace tq
