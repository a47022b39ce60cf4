/*
 * Makes the outlines of bands, islands and lumps, and roughens the edges of a region. The random
 * shapes draw from the caller's `Random` in a fixed order, so an equal starting state gives an
 * equal result, while a draw added or moved changes everything drawn after it. The outlines come
 * back as plain rings; only `roughened` returns a finished region.
 */
#include "terrain/solids/RockOutlines.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

// Edges within about 5.7 degrees of level count as level.
constexpr float levelCosine = 0.995f;
constexpr float cragHeight = 6;

/// From under the rim down to just above the tip, on the side of the sign `side`.
Outline flank(Vec2 size, float side, float tipX, Random& random) {
    const float rim = std::min(size.y * 0.14f, 3.f);
    // A height of 30 gives 5 crags, so four teeth, at 1/5 to 4/5 of the way down. The shift of 0.2
    // crags at most keeps them in order.
    const float crags = std::round(clampTo(size.y / cragHeight, 2.f, 12.f));
    Outline points{{side * (size.x / 2 - rim * 0.15f), -rim}};
    for (float crag = 1; crag < crags; ++crag) {
        const float down = (crag + random.range(-0.2f, 0.2f)) / crags;
        const float width = std::pow(1 - down, 1.15f) * random.range(0.92f, 1.1f);
        const Vec2 tooth(glm::mix(tipX, side * size.x / 2, std::min(width + 0.08f, 0.95f)),
                         -glm::mix(rim, size.y, down));
        // A ledge goes back by 30 percent at most of the way to the tip's column, so teeth and
        // ledges of one flank stay clear of the other's.
        const float shelf = std::min(std::abs(tooth.x - tipX) * 0.3f, size.x / crags * random.range(0.1f, 0.22f));
        points.push_back(tooth);
        points.push_back(tooth + Vec2(-side * shelf, size.y / crags * random.range(-0.05f, 0.2f)));
    }
    return points;
}

}  // namespace

void Band::fields(Fields& f) {
    FIELDS(f, path, width, margin, domed);
}

Outline Band::outline() const {
    if (path.size() < 2)
        return {};
    Outline outline;
    std::vector<Vec3> way = path;
    // Each pass follows the right-hand side of the way. Reversing the way makes the second pass
    // take the other side, so both join into one ring.
    for (int side = 0; side < 2; ++side) {
        const auto leg = [&](std::size_t i) { return Edge{way[i], way[i + 1]}; };
        const auto reach = [&](std::size_t i) { return (way[i].z > 0 ? way[i].z : width) / 2 + margin; };
        const std::size_t last = way.size() - 1;
        // An end has one leg only, which stands in for both neighbours; the mitre is then its
        // plain normal.
        for (std::size_t i = 0; i <= last; ++i)
            outline.push_back(Vec2(way[i]) + mitre(leg(i > 0 ? i - 1 : 0), leg(std::min(i, last - 1))) * reach(i));
        if (domed)
            for (const float angle : {-50.f, 0.f, 50.f})
                outline.push_back(Vec2(way[last]) + rotated(leg(last - 1).along(), angle) * reach(last));
        std::ranges::reverse(way);
    }
    return outline;
}

Region roughened(const Region& region, float step, float roughness, Vec2 up, Random& random) {
    std::vector<Outline> rings;
    for (const Outline& ring : region.rings()) {
        Outline& rough = rings.emplace_back();
        for (std::ptrdiff_t i = 0; i < std::ssize(ring); ++i) {
            const Edge edge = edgeOf(ring, i);
            const float upward = glm::dot(edge.outward(), up);
            // With a roughness of 0.5, an upright edge moves by up to 0.5 and one with `upward`
            // 0.8 by up to 0.28. Edges that face down get the full reach.
            const float reach = upward > levelCosine ? 0 : roughness * (1 - 0.55f * clamp01(upward));
            rough.push_back(edge.from);
            for (int piece = 1, pieces = edge.piecesOf(step); piece < pieces; ++piece) {
                // A shift of less than half a piece keeps the breaks in order along the edge.
                const float share = (float(piece) + random.range(-0.3f, 0.3f)) / float(pieces);
                // Odd breaks go far out and even ones stay close, which makes teeth instead of a
                // wavering line.
                const float push = piece % 2 == 0 ? random.range(0, 0.45f) : random.range(0.35f, 1);
                rough.push_back(edge.at(share) + edge.outward() * reach * push);
            }
        }
    }
    return Region(std::move(rings));
}

Outline islandOutline(Vec2 size, Random& random) {
    const float tipX = size.x * random.range(-0.12f, 0.12f);
    Outline outline = flank(size, -1, tipX, random);
    const Outline right = flank(size, 1, tipX, random);
    outline.emplace_back(tipX, -size.y);
    // The ring goes down the left flank, through the tip and up the right one, which was built
    // from the top down and so goes in backwards.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    outline.insert(outline.end(), {{size.x / 2, 0}, {-size.x / 2, 0}});
    return outline;
}

Outline lumpOutline(Vec2 radius, int sides, float unevenness, Random& random) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Four even sides put corners at -45, 45, 135 and 225 degrees. Corners keep their order as
        // long as `unevenness` is below 0.5.
        const float turn = (float(i) + 0.5f + random.range(-unevenness, unevenness)) / float(sides);
        outline.push_back(directionOf(360 * turn - 90) * radius * (1 - unevenness * random.value()));
    }
    return outline;
}

}  // namespace tq
