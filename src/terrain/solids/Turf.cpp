/*
 * Lays turf on the parts of each ring that face up. `patchesOf` turns every such run into points
 * about a clump apart, and `paintPatch` hangs a ragged hem below them, fills the strip between and
 * sets tufts on top. All of it draws from the brush's random source, so a change in the number of
 * points or draws alters the details that follow.
 */
#include "platform/scene/Fields.h"
#include "terrain/solids/Layers.h"

namespace tq {
namespace {

constexpr float shortestPatch = 3.5f;
constexpr float tuftChance = 0.4f;

/// The unbroken stretches of a ring that face up, with a point for every clump.
std::vector<Outline> patchesOf(const Outline& ring, Vec2 up, float clumpWidth) {
    const auto covered = [&](std::ptrdiff_t i) { return Turf::covers(edgeOf(ring, i).outward(), up); };
    std::vector<Outline> patches;
    for (std::ptrdiff_t first = 0; first < std::ssize(ring); ++first) {
        // Starting only behind a bare edge finds each run once, even one that passes the ring's
        // last corner. It also ends the loop below, which comes round to that bare edge at the
        // latest.
        if (!covered(first) || covered(first - 1))
            continue;
        Outline patch{ring[first]};
        for (std::ptrdiff_t i = first; covered(i); ++i) {
            const Edge edge = edgeOf(ring, i);
            for (int piece = 1, pieces = edge.piecesOf(clumpWidth); piece <= pieces; ++piece)
                patch.push_back(edge.at(float(piece) / float(pieces)));
        }
        // Measured straight from end to end, so a short bump is left bare even if its edge is
        // long.
        if (glm::distance(patch.front(), patch.back()) >= shortestPatch)
            patches.push_back(std::move(patch));
    }
    return patches;
}

void paintTuft(Brush& brush, Vec2 root, float height, Color color) {
    for (const float lean : {-0.45f, 0.05f, 0.5f}) {
        // The foot sinks by a fifth of the height, so that the blade rises out of the turf.
        const Vec2 foot = root + (brush.right * lean * 0.5f - brush.up * 0.2f) * height;
        const Vec2 half = brush.right * height * 0.17f;
        const Vec2 tip = foot + (brush.up * brush.random.range(0.75f, 1.3f) + brush.right * lean) * height;
        brush.fill({foot - half, foot + half, tip}, brush.lit(color, brush.stray(0.15f)));
    }
}

void paintPatch(const Turf& turf, Brush& brush, const Region& region, const Outline& top) {
    Outline hem;
    for (const Vec2& point : top) {
        // The size of `hem` is the index of the point, so short and long drops take turns. With a
        // depth of 1 they are 0.6 to 0.9 and 1 to 1.7.
        float drop = turf.depth * (hem.size() % 2 == 0 ? brush.random.range(0.6f, 0.9f) : brush.random.range(1, 1.7f));
        // At the tip of a ledge there is nothing underneath to hang on.
        for (int tries = 0; tries < 2 && region.depthAt(point - brush.up * drop) < -0.25f; ++tries)
            drop /= 2;
        hem.push_back(point - brush.up * drop);
    }

    const Vec2 shadowDrop = brush.up * turf.depth * -0.3f;
    const Vec2 rimDrop = brush.up * turf.depth * -0.25f;
    for (std::size_t i = 0; i + 1 < top.size(); ++i) {
        const Vec2 a = top[i], b = top[i + 1], c = hem[i + 1], d = hem[i];
        // Shade needs rock behind it; past the edge of the region it would hang in the air.
        if (region.depthAt(c + shadowDrop) > 0 && region.depthAt(d + shadowDrop) > 0)
            brush.fill({d, c, c + shadowDrop, d + shadowDrop}, brush.lit(brush.color, -0.35f));
        // The diagonal changes sides from one clump to the next: a-c for even `i`, b-d for odd.
        // The lower triangle is darker, which gives a zigzag of two tones.
        brush.fill({a, b, i % 2 == 0 ? c : d}, brush.lit(turf.color, brush.stray(0.05f)));
        brush.fill({i % 2 == 0 ? a : b, c, d}, brush.lit(turf.color, brush.stray(0.05f) - 0.15f));
        brush.fill({a, b, b + rimDrop, a + rimDrop}, brush.lit(turf.color, 0.3f));
    }
    // Leaves out both ends of the patch. Without tufts the loop stops at once and draws no random
    // numbers.
    for (std::size_t i = 1; turf.tufts > 0 && i + 1 < top.size(); ++i)
        if (brush.random.value() < tuftChance)
            paintTuft(brush, top[i], turf.tufts * brush.random.range(0.6f, 1.2f), brush.lit(turf.color, 0.2f));
}

}  // namespace

void Turf::fields(Fields& f) {
    FIELDS(f, color, depth, clumpWidth, tufts);
}

void Turf::paint(Brush& brush, const Region& region) const {
    // Holes count too: the floor of a tunnel is an edge that faces up.
    for (const Outline& ring : region.rings())
        for (const Outline& patch : patchesOf(ring, brush.up, clumpWidth))
            paintPatch(*this, brush, region, patch);
}

}  // namespace tq
