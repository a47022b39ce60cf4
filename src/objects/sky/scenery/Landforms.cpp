#include "objects/sky/scenery/Landforms.h"

#include "platform/geometry/Polygon.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

#include <numeric>

namespace tq {
namespace {

/// The corners at one height of a form, from left to right across the side that faces the viewer.
using Ring = std::vector<Vec3>;

class RowBuilder {
public:
    explicit RowBuilder(const LandformRow& row) : row_(row), random_(row.seed) {}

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

        Ring above;
        for (std::size_t level = 0; level < row_.profile.size(); ++level) {
            Ring ring = ringAt(level, size, lean);
            if (level > 0)
                join(above, ring);
            above = std::move(ring);
        }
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
    Vec2 foot_;
    Mesh mesh_;
};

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

Mesh Landforms::build() const {
    Mesh all;
    for (const LandformRow& next : rows_)
        all.append(next.build());
    return all;
}

std::function<void()> Landforms::workAhead() {
    return [this] { builtAhead_ = build(); };
}

std::span<const std::vector<Vec2>> Landforms::opaqueRings() const {
    // Painted unblended by a shader that leaves its vertices where they are, it hides what lies behind it.
    const bool opaque = material && material->blend == Blend::Opaque && material->shader == "scenery";
    return opaque && !forParticles ? skirt_ : std::span<const std::vector<Vec2>>();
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
