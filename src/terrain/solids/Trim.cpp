/*
 * Paints a border inside each edge of a region, holes included. `paint` fits the width to the
 * region, lays dark, wider bands first and then goes edge by edge through the lit band, its
 * stripes and its bolts. Neighbouring bands compute the same mitred corner, so they meet without a
 * gap.
 */
#include "platform/scene/Fields.h"
#include "terrain/solids/Layers.h"

namespace tq {
namespace {

constexpr float boltSpacing = 2.5f;

// On a square with its corner at (0, 0), a width of 1 puts the inner corner at (1, 1).
Outline bandAlong(const Outline& ring, std::ptrdiff_t index, float width) {
    const Edge edge = edgeOf(ring, index);
    return {edge.from, edge.to, edge.to - mitre(edge, edgeOf(ring, index + 1)) * width,
            edge.from - mitre(edgeOf(ring, index - 1), edge) * width};
}

void paintStripes(Brush& brush, const Edge& edge, const Outline& band, float width, Color color) {
    const Vec2 slant = edge.along() + edge.outward();
    const float count = float(edge.piecesOf(width * 2.6f));
    for (float stripe = 0; stripe < count; ++stripe) {
        // Two cuts with opposite normals, half a step apart, leave a slanted strip; the other half
        // of the step stays bare.
        const Outline rest = clipped(band, edge.at(stripe / count), slant);
        brush.fill(clipped(rest, edge.at((stripe + 0.5f) / count), -slant), color);
    }
}

void paintBolts(Brush& brush, const Region& region, const Edge& edge, float inset, float radius) {
    if (edge.length() < boltSpacing * 0.8f)
        return;
    const float count = float(edge.piecesOf(boltSpacing));
    for (float bolt = 0.5f; bolt < count; ++bolt) {
        const Vec2 spot = edge.at(bolt / count) - edge.outward() * inset;
        // Near a corner or in a narrow neck another edge is closer than this one, and the bolt is
        // left out.
        if (region.depthAt(spot) > inset * 0.9f)
            brush.stud(spot, radius, brush.lit(brush.color, 0.2f));
    }
}

}  // namespace

void Trim::fields(Fields& f) {
    FIELDS(f, width, color, stripes, bolts);
}

void Trim::paint(Brush& brush, const Region& region) const {
    const Vec2 extent = region.bounds().size();
    // A region of 10 by 2 allows 0.4 at most.
    const float fitted = std::min(width, std::min(extent.x, extent.y) * 0.2f);
    if (!(fitted > 0))
        return;

    // A loop of its own, so that no dark band covers a neighbour's lit one.
    for (const Outline& ring : region.rings())
        for (std::ptrdiff_t i = 0; i < std::ssize(ring); ++i)
            brush.fill(bandAlong(ring, i, fitted * 1.3f), brush.lit(brush.color, -0.55f));

    for (const Outline& ring : region.rings()) {
        for (std::ptrdiff_t i = 0; i < std::ssize(ring); ++i) {
            const Edge edge = edgeOf(ring, i);
            const Outline band = bandAlong(ring, i, fitted);
            brush.fill(band, brush.lit(color, 0.26f * glm::dot(edge.outward(), brush.towardsLight()) - 0.1f));
            if (stripes.a > 0)
                paintStripes(brush, edge, band, fitted, stripes);
            if (bolts > 0)
                paintBolts(brush, region, edge, fitted * 1.3f + bolts * 2.5f, bolts);
        }
    }
}

}  // namespace tq
