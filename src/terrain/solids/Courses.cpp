#include "platform/scene/Fields.h"
#include "terrain/builders/MeshUtilities.h"
#include "terrain/solids/Layers.h"

#include <ranges>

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

/// The corners of the courses on either side of one that lie on the lines it shares with them, sorted.
struct Neighbours {
    std::span<const float> before;
    std::span<const float> after;
};

/// Fills a convex ring, counter-clockwise, as a fan from its first corner, or, where it must be cut to the bounds,
/// from its middle.
void fillRing(Brush& brush, const Outline& ring, const Rect& bounds, Color color) {
    if (std::ranges::all_of(ring, [&](Vec2 corner) { return bounds.contains(corner); })) {
        brush.fill(ring, color);
        return;
    }
    const Outline cut = clipped(ring, bounds);
    if (cut.size() < 3 || std::abs(signedArea(cut)) <= 0)
        return;
    Vec2 middle(0);
    for (const Vec2 corner : cut)
        middle += corner / float(cut.size());
    const std::uint32_t first = brush.mesh.addVertex({middle, 0}, color);
    for (const Vec2 corner : cut)
        brush.mesh.addVertex({corner, 0}, color);
    const auto count = static_cast<std::uint32_t>(cut.size());
    for (std::uint32_t i = 0; i < count; ++i)
        brush.mesh.addTriangle(first, first + 1 + i, first + 1 + (i + 1) % count);
}

/// The corners in `corners` that lie between `from` and `to` along `axis`, in the order of the run from one to the
/// other.
void addBetween(Outline& ring, std::span<const float> corners, Vec2 from, Vec2 to, int axis) {
    const float low = std::min(from[axis], to[axis]);
    const float high = std::max(from[axis], to[axis]);
    const auto inside =
        std::ranges::subrange(std::ranges::upper_bound(corners, low), std::ranges::lower_bound(corners, high));
    const auto add = [&](float corner) {
        Vec2 point = from;
        point[axis] = corner;
        ring.push_back(point);
    };
    if (from[axis] < to[axis])
        std::ranges::for_each(inside, add);
    else
        std::ranges::for_each(inside | std::views::reverse, add);
}

void paintBlock(const Courses& courses, Brush& brush, const Region& region, const Stencil& stencil, const Rect& cell,
                const Neighbours& neighbours) {
    const float reach = glm::length(cell.size()) / 2;
    const float depth = region.depthAt(cell.center());
    if (depth < -reach)
        return;

    constexpr float darkestDepth = 14;
    const bool inside = depth > reach;
    const Color tone = brush.lit(brush.color, brush.stray(courses.variety) - 0.3f * clamp01(depth / darkestDepth));
    const Rect block{cell.min + courses.joint / 2, cell.max - courses.joint / 2};
    const float lip = block.max.y - courses.joint * 1.2f;
    if (!stencil.isBox()) {
        stencil.fill({block.min, {block.max.x, lip}}, inside, tone);
        stencil.fill({{block.min.x, lip}, block.max}, inside, brush.lit(tone, 0.18f));
    } else {
        // The joint around the block, rather than a ground under them all, which would fill the face twice. Only boxes
        // have edges exact enough for that: cutting to a slanting side can leave a crack a sample wide. Each piece has
        // every corner that lies on its sides, those of the neighbouring courses too: where a corner of one lay on the
        // side of another between its corners, rounding left a crack a pixel wide, through which the sky showed.
        const Rect bounds = region.bounds();
        const Vec2 c00 = cell.min;
        const Vec2 c11 = cell.max;
        const Vec2 c10(c11.x, c00.y);
        const Vec2 c01(c00.x, c11.y);
        const Vec2 b00 = block.min;
        const Vec2 b11 = block.max;
        const Vec2 b10(b11.x, b00.y);
        const Vec2 b01(b00.x, b11.y);
        const Vec2 l0(b00.x, lip);
        const Vec2 l1(b11.x, lip);
        fillRing(brush, {b00, b10, l1, l0}, bounds, tone);
        fillRing(brush, {l0, l1, b11, b01}, bounds, brush.lit(tone, 0.18f));

        // Four pieces of joint, mitred at the corners: from inner corners along an outer side, with the corners that
        // lie on it, and back. Each fan starts at a corner off the side that the courses share.
        const Color joint = groundOf(brush);
        const auto paintJoint = [&](std::initializer_list<Vec2> start, Vec2 from, Vec2 to,
                                    std::span<const float> shared, Vec2 end) {
            Outline ring(start);
            ring.push_back(from);
            addBetween(ring, shared, from, to, from.y == to.y ? 0 : 1);
            ring.insert(ring.end(), {to, end});
            fillRing(brush, ring, bounds, joint);
        };
        const bool rows = !courses.upright;
        const std::span<const float> none;
        paintJoint({b00}, c00, c10, rows ? neighbours.before : none, b10);
        paintJoint({l1, b10}, c10, c11, rows ? none : neighbours.after, b11);
        paintJoint({b11}, c11, c01, rows ? neighbours.after : none, b01);
        paintJoint({l0, b01}, c01, c00, rows ? none : neighbours.before, b00);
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
    const auto cellOf = [&](int course, int block) {
        const float shift = course % 2 == 0 ? 0 : stagger;
        Vec2 place;
        place[along] = float(block) - shift;
        place[across] = float(course);
        return Rect{bounds.min + place * cell, bounds.min + (place + 1.f) * cell};
    };
    const auto blocksIn = [&](int course) {
        const float shift = course % 2 == 0 ? 0 : stagger;
        return static_cast<int>(std::ceil(float(count[along]) + shift));
    };

    // Where the blocks of each course meet along it.
    std::vector<std::vector<float>> corners(static_cast<std::size_t>(count[across]));
    for (int course = 0; course < count[across] && stencil.isBox(); ++course) {
        std::vector<float>& line = corners[static_cast<std::size_t>(course)];
        for (int block = 0; block < blocksIn(course); ++block)
            for (const float corner : {cellOf(course, block).min[along], cellOf(course, block).max[along]})
                line.push_back(corner);
        std::ranges::sort(line);
    }

    const auto cornersOf = [&](int course) {
        return course >= 0 && course < count[across] ? std::span<const float>(corners[static_cast<std::size_t>(course)])
                                                     : std::span<const float>();
    };
    for (int course = 0; course < count[across]; ++course)
        for (int block = 0; block < blocksIn(course); ++block)
            paintBlock(*this, brush, region, stencil, cellOf(course, block),
                       {cornersOf(course - 1), cornersOf(course + 1)});
}

}  // namespace tq
