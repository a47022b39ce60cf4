#include "objects/sky/scenery/Landforms.h"

#include "platform/geometry/CellWindings.h"
#include "platform/geometry/Polygon.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

#include <numeric>

namespace tq {
namespace {

constexpr std::uint32_t notKept = ~std::uint32_t{0};

/// The corners at one height of a form, from left to right across the side that faces the viewer.
using Ring = std::vector<Vec3>;

/// A form or a skirt: its triangles run from `firstTriangle` to the next piece's, and it paints what its outline holds.
struct Piece {
    std::size_t firstTriangle = 0;
    std::vector<Vec2> outline;
    bool isForm = true;
};

class RowBuilder {
public:
    /// Appends its pieces to `pieces`, counting triangles from `firstTriangle`.
    RowBuilder(const LandformRow& row, std::vector<Piece>* pieces = nullptr, std::size_t firstTriangle = 0)
        : row_(row), random_(row.seed), pieces_(pieces), firstTriangle_(firstTriangle) {}

    Mesh build() {
        for (const int slot : shuffledSlots()) {
            const float along =
                (static_cast<float>(slot) + random_.range(0.15f, 0.85f)) / static_cast<float>(row_.count);
            addForm({(along - 0.5f) * row_.span, row_.rise.draw(random_)});
        }
        if (row_.skirt > 0)
            addSkirt();
        return std::move(mesh_);
    }

private:
    /// So that neighbours overlap now from the left and now from the right.
    std::vector<int> shuffledSlots() {
        std::vector<int> slots(static_cast<std::size_t>(row_.count));
        std::iota(slots.begin(), slots.end(), 0);
        for (int i = row_.count - 1; i > 0; --i)
            std::swap(slots[static_cast<std::size_t>(i)], slots[static_cast<std::size_t>(random_.Next(0, i + 1))]);
        return slots;
    }

    float jitter() { return random_.range(-1, 1) * row_.roughness; }

    Vec2 softened(Vec2 facing) const { return lerpClamped(facing, Vec2(0, 1.7f), row_.softness); }

    void addForm(Vec2 foot) {
        // Tall ones tend to be wide.
        const float bulk = random_.value();
        const Vec2 size(lerpClamped(row_.width.min, row_.width.max, (bulk + random_.value()) / 2) / 2,
                        lerpClamped(row_.height.min, row_.height.max, bulk));
        const float lean = 0.2f * jitter();
        foot_ = foot;
        startPiece();

        std::vector<Ring> rings;
        for (std::size_t level = 0; level < row_.profile.size(); ++level) {
            rings.push_back(ringAt(level, size, lean));
            if (level > 0)
                join(rings[level - 1], rings[level]);
        }
        outline(rings);
    }

    /// Each pair of rings is zipped into a strip that joins their first corners at one end and their last at the
    /// other, so the facets cover all that the rings' outline holds: the first ring, the last corners down, the lowest
    /// ring and the first corners up. A form that stands on its skirt holds what lies below it too, for the skirt is
    /// drawn after the row.
    void outline(const std::vector<Ring>& rings) {
        if (!pieces_)
            return;
        std::vector<Vec2>& outline = pieces_->back().outline;
        const auto add = [&](Vec3 corner) { outline.push_back(foot_ + Vec2(corner)); };
        std::ranges::for_each(rings.front(), add);
        for (std::size_t level = 1; level + 1 < rings.size(); ++level)
            add(rings[level].back());
        const Ring& lowest = rings.back();
        if (row_.skirt > 0 && std::ranges::all_of(lowest, [&](Vec3 corner) { return foot_.y + corner.y <= 0; })) {
            add(lowest.back());
            outline.push_back({foot_.x + lowest.back().x, -row_.skirt});
            outline.push_back({foot_.x + lowest.front().x, -row_.skirt});
            add(lowest.front());
        } else {
            std::for_each(lowest.rbegin(), lowest.rend(), add);
        }
        for (std::size_t level = rings.size() - 1; level-- > 1;)
            add(rings[level].front());
    }

    /// How far a corner of this level may move up or down without crossing the next.
    float leeway(std::size_t level) const {
        const auto& profile = row_.profile;
        if (level + 1 == profile.size())
            return 0;
        const float below = std::abs(profile[level].y - profile[level + 1].y);
        return level == 0 ? 0 : 0.45f * std::min(below, std::abs(profile[level].y - profile[level - 1].y));
    }

    Ring ringAt(std::size_t level, Vec2 size, float lean) {
        const Vec2 point = row_.profile[level];
        const int sides = point.x == 0 ? 0 : roundToInt(lerpClamped(row_.sides.min, row_.sides.max, point.x));
        Ring ring;
        for (int corner = 0; corner <= sides; ++corner) {
            const bool onOutline = corner == 0 || corner == sides;
            const float turn = static_cast<float>(corner) + (onOutline ? 0 : 0.35f * jitter());
            const Vec2 around = directionOf(180 + 180 * turn / static_cast<float>(std::max(sides, 1))) * point.x *
                                (1 + (onOutline ? 0.15f : 0.25f) * jitter());
            const float y = point.y + leeway(level) * jitter();
            ring.emplace_back((around.x + lean * y) * size.x, y * size.y, around.y * size.x);
        }
        return ring;
    }

    /// Zips two rings together, always stepping along the one that lags.
    void join(const Ring& upper, const Ring& lower) {
        const auto progress = [](const Ring& ring, std::size_t i) {
            return i + 1 < ring.size() ? (static_cast<float>(i) + 0.5f) / static_cast<float>(ring.size() - 1) : 2;
        };
        for (std::size_t u = 0, l = 0; u + l + 2 < upper.size() + lower.size();) {
            const bool stepAbove = progress(upper, u) < progress(lower, l);
            addFacet({upper[u], stepAbove ? upper[u + 1] : lower[l + 1], lower[l]});
            ++(stepAbove ? u : l);
        }
    }

    void startPiece() {
        if (pieces_)
            pieces_->push_back({.firstTriangle = firstTriangle_ + mesh_.triangleCount()});
    }

    void addFacet(const std::array<Vec3, 3>& corners) {
        const Vec3 normal = normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        const float middle = (corners[0].y + corners[1].y + corners[2].y) / 3;
        const Color color = row_.colors.evaluate(middle / row_.height.max + row_.mottle * random_.range(-1, 1));
        for (const Vec3& corner : corners) {
            const Vec2 place = foot_ + Vec2(corner);
            const float up = clamp01(corner.y / row_.height.max);
            // The ground mist swallows the facets at the foot, so that they meet the skirt without a seam.
            const bool grounded = row_.skirt > 0 && corner.y <= 0;
            mesh_.indices.push_back(addVertex(place, grounded ? row_.colors.evaluate(0) : color, up,
                                              softened(grounded ? levelGround : Vec2(normal))));
        }
    }

    void addSkirt() {
        startPiece();
        if (pieces_)
            pieces_->back() = {
                .firstTriangle = pieces_->back().firstTriangle, .outline = row_.skirtOutline(), .isForm = false};
        std::array<std::uint32_t, 4> corners{};
        std::ranges::transform(row_.skirtOutline(), corners.begin(), [&](Vec2 corner) {
            return addVertex(corner, row_.colors.evaluate(0), 0, softened(levelGround));
        });
        mesh_.addQuad(corners[0], corners[1], corners[2], corners[3]);
    }

    std::uint32_t addVertex(Vec2 place, Color color, float up, Vec2 facing) {
        mesh_.uvs.push_back(facing);
        return mesh_.addVertex({place, 0}, color.withAlpha(1 - lerpClamped(row_.haze.x, row_.haze.y, up)));
    }

    static inline const Vec2 levelGround{0, 0.3f};

    const LandformRow& row_;
    Random random_;
    std::vector<Piece>* pieces_;
    std::size_t firstTriangle_;
    Vec2 foot_;
    Mesh mesh_;
};

/// Which cells of a part of a mesh's plane the pieces added so far paint whole.
class Coverage {
public:
    explicit Coverage(const Bounds& part) {
        if (part.empty())
            return;
        const Bounds bounds = part.grown(Vec3(1));
        origin_ = Vec2(bounds.min);
        const Vec2 size(bounds.size());
        // About a pixel where the scenery is nearest.
        constexpr float mostCells = 2048;
        constexpr float smallestCell = 0.05f;
        cell_ = std::max(std::max(size.x, size.y) / mostCells, smallestCell);
        cells_ = glm::max(IVec2(glm::ceil(size / cell_)), 1);
        covered_.assign(static_cast<std::size_t>(cells_.x) * static_cast<std::size_t>(cells_.y), false);
    }

    /// Marks the cells that the outline holds by their middles, and that none of its edges passes through.
    void add(std::span<const Vec2> outline) {
        if (outline.size() < 3 || covered_.empty())
            return;
        std::array<Outline, 1> inCells{Outline(outline.size())};
        std::ranges::transform(outline, inCells[0].begin(), [&](Vec2 corner) { return cellOf(corner); });
        const Rect box = boundsOf(inCells[0]);
        const IVec2 first = glm::clamp(IVec2(glm::floor(box.min)), IVec2(0), cells_ - 1);
        const IVec2 last = glm::clamp(IVec2(glm::floor(box.max)), IVec2(0), cells_ - 1);
        CellWindings(inCells, first, last, 0).forEachClearCell([&](IVec2 cell, int winding) {
            if (winding != 0)
                covered_[index(cell.x, cell.y)] = true;
        });
    }

    /// Whether it covers all that lies within a hair of the triangle, row by row of cells.
    bool covers(std::span<const Vec2, 3> triangle) const {
        if (covered_.empty())
            return false;
        // Far less than a pixel, and more than the rasteriser's rounding.
        const float margin = 0.01f / cell_;
        std::array<Vec2, 3> corners;
        std::ranges::transform(triangle, corners.begin(), [&](Vec2 corner) { return cellOf(corner); });
        const auto [low, high] = std::ranges::minmax(corners, {}, &Vec2::y);
        for (int y = static_cast<int>(std::floor(low.y - margin)); y <= static_cast<int>(std::floor(high.y + margin));
             ++y) {
            // Where its edges run within the row, the hair above and below included.
            const float bottom = std::max(static_cast<float>(y), low.y - margin);
            const float top = std::min(static_cast<float>(y + 1), high.y + margin);
            float left = std::numeric_limits<float>::max();
            float right = std::numeric_limits<float>::lowest();
            for (std::size_t i = 0; i < 3; ++i) {
                const Vec2 from = corners[i];
                const Vec2 to = corners[(i + 1) % 3];
                for (const float height : {bottom, top}) {
                    const float share = from.y == to.y ? 0 : std::clamp((height - from.y) / (to.y - from.y), 0.f, 1.f);
                    const float x = from.x + (to.x - from.x) * share;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            if (y < 0 || y >= cells_.y || left - margin < 0 || right + margin >= static_cast<float>(cells_.x))
                return false;
            for (int x = static_cast<int>(std::floor(left - margin)); x <= static_cast<int>(std::floor(right + margin));
                 ++x)
                if (!covered_[index(x, y)])
                    return false;
        }
        return true;
    }

private:
    Vec2 cellOf(Vec2 point) const { return (point - origin_) / cell_; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(cells_.x) + static_cast<std::size_t>(x);
    }

    Vec2 origin_;
    float cell_ = 1;
    IVec2 cells_{0};
    std::vector<bool> covered_;
};

/// Leaves out the triangles that later pieces paint over, which an opaque material would draw for nothing.
void dropHidden(Mesh& mesh, std::span<const Piece> pieces) {
    if (pieces.size() < 2)
        return;
    // Around the forms: skirts reach far below them, where there is nothing else.
    Bounds forms;
    for (std::size_t next = 0; next < pieces.size(); ++next) {
        const std::size_t end = next + 1 < pieces.size() ? pieces[next + 1].firstTriangle : mesh.triangleCount();
        for (std::size_t i = pieces[next].firstTriangle * 3; pieces[next].isForm && i < end * 3; ++i)
            forms.include(mesh.positions[mesh.indices[i]]);
    }
    Coverage coverage(forms);
    std::vector<bool> hidden(mesh.triangleCount());
    for (std::size_t next = pieces.size(); next-- > 0;) {
        const std::size_t end = next + 1 < pieces.size() ? pieces[next + 1].firstTriangle : mesh.triangleCount();
        for (std::size_t triangle = pieces[next].firstTriangle; triangle < end; ++triangle) {
            std::array<Vec2, 3> corners;
            for (std::size_t i = 0; i < 3; ++i)
                corners[i] = Vec2(mesh.positions[mesh.indices[triangle * 3 + i]]);
            hidden[triangle] = coverage.covers(corners);
        }
        coverage.add(pieces[next].outline);
    }

    Mesh kept;
    std::vector<std::uint32_t> keptAs(mesh.vertexCount(), notKept);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        if (hidden[i / 3])
            continue;
        const std::uint32_t index = mesh.indices[i];
        if (keptAs[index] == notKept) {
            keptAs[index] = kept.addVertex(mesh.positions[index], mesh.colors[index]);
            kept.uvs.push_back(mesh.uvs[index]);
        }
        kept.indices.push_back(keptAs[index]);
    }
    mesh = std::move(kept);
}

}  // namespace

Mesh LandformRow::build() const {
    return RowBuilder(*this).build();
}

std::vector<Vec2> LandformRow::skirtOutline() const {
    if (skirt <= 0)
        return {};
    const float half = (span + width.max) / 2;
    return {{-half, -skirt}, {-half, 0}, {half, 0}, {half, -skirt}};
}

void LandformRow::fields(Fields& f) {
    FIELDS(f, profile, count, span, width, height, rise, sides, roughness, softness, seed, colors, mottle, haze, skirt);
    if (profile.size() < 2 || count < 1 || height.max <= 0 || sides.min < 1)
        fail("a row needs a profile of two points or more, a count, a height and a side");
}

REGISTER_COMPONENT(Landforms);

void Landforms::fields(Fields& f) {
    Renderer::fields(f);  // NOLINT(bugprone-parent-virtual-call): it makes its own mesh, so a file may name none.
    std::vector<LandformRow> row;
    FIELDS(f, forParticles, row);
    rows_ = row;

    // Skirts overlap, and a cover takes outlines that do not.
    const auto widest = std::ranges::max_element(
        row, {}, [](const LandformRow& next) { return std::abs(signedArea(next.skirtOutline())); });
    skirt_.clear();
    if (widest != row.end() && widest->skirt > 0)
        skirt_.push_back(widest->skirtOutline());
}

bool Landforms::paintsOpaquely() const {
    // Painted unblended by a shader that leaves its vertices where they are, it hides what lies behind it.
    return material && material->blend == Blend::Opaque && material->shader == "scenery" && !forParticles;
}

Mesh Landforms::build() const {
    Mesh all;
    std::vector<Piece> pieces;
    for (const LandformRow& next : rows_)
        all.append(RowBuilder(next, &pieces, all.triangleCount()).build());
    if (paintsOpaquely())
        dropHidden(all, pieces);
    return all;
}

std::function<void()> Landforms::workAhead() {
    return [this] { builtAhead_ = build(); };
}

std::span<const std::vector<Vec2>> Landforms::opaqueRings() const {
    return paintsOpaquely() ? skirt_ : std::span<const std::vector<Vec2>>();
}

void Landforms::awake() {
    setMesh(builtAhead_ ? std::move(*builtAhead_) : build());
    builtAhead_.reset();
    rows_.clear();
    if (forParticles) {
        object().get<ParticleSystem>().mesh = mesh();
        setEnabled(false);
    }
}

}  // namespace tq
