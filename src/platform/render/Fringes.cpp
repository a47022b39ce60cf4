#include "platform/render/Fringes.h"

namespace tq {
namespace {

/// In pixels: how far an edge moves in at most, and how far its strip reaches out. Four samples a pixel cover it
/// wholly from about 0.4 inside an edge and not at all from about 0.4 outside, and a strip that fades over that
/// width takes a frame nearest to them: moved in by a quarter and reaching out half a pixel, as a pixel's exact
/// share would have it, frames of the tilted rocket lay a twentieth to a tenth farther.
constexpr float deepest = 0.4f;
constexpr float reach = 0.45f;

/// At a sharp corner, the strips meet no farther out than this many times their width from it.
constexpr float longestMitre = 2;

/// In pixels: an edge shorter than this has no direction.
constexpr float shortest = 1e-3f;

Fringes::Triangle triangleOf(const OuterEdges::Edge& edge) {
    return {edge.from, edge.to, edge.across};
}

std::uint32_t withAlpha(std::uint32_t color, float share) {
    const auto alpha = static_cast<std::uint32_t>(float(color >> 24) * share + 0.5f);
    return (color & 0x00FFFFFF) | alpha << 24;
}

}  // namespace

void Fringes::setView(const Mat4& viewProjection, Vec2 size) {
    viewProjection_ = viewProjection;
    inverse_ = glm::inverse(viewProjection);
    size_ = size;
}

Vec3 Fringes::worldAt(const Vec4& clip, Vec2 pixel) const {
    // At the same depth as `clip`.
    const Vec2 ndc = pixel / size_ * 2.f - 1.f;
    const Vec4 world = inverse_ * Vec4(ndc * clip.w, clip.z, clip.w);
    return Vec3(world) / world.w;
}

Vec2 Fringes::uvAt(const Triangle& triangle, const std::vector<Vertex>& vertices, std::uint32_t firstVertex,
                   const Vertex& from, Vec3 world) const {
    const Vec2 uv = from.uv;
    const Vertex& a = vertices[firstVertex + triangle[0]];
    const Vertex& b = vertices[firstVertex + triangle[1]];
    const Vertex& c = vertices[firstVertex + triangle[2]];
    // The step in the plane of the triangle, in the parts of its two sides from `a`, by least squares.
    const Vec3 one = b.position - a.position;
    const Vec3 two = c.position - a.position;
    const Vec3 step = world - from.position;
    const float oneOne = glm::dot(one, one);
    const float oneTwo = glm::dot(one, two);
    const float twoTwo = glm::dot(two, two);
    const float determinant = oneOne * twoTwo - oneTwo * oneTwo;
    if (!(std::abs(determinant) > 1e-12f * oneOne * twoTwo))
        return uv;
    const float alongOne = (twoTwo * glm::dot(one, step) - oneTwo * glm::dot(two, step)) / determinant;
    const float alongTwo = (oneOne * glm::dot(two, step) - oneTwo * glm::dot(one, step)) / determinant;
    return uv + alongOne * (b.uv - a.uv) + alongTwo * (c.uv - a.uv);
}

bool Fringes::coversAPixel(const Place& from, const Place& to, const Side& side) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Place* end : {&from, &to})
        for (const Vec2 corner : {end->pixel - end->mitre.value_or(Vec2()) * end->inset,
                                  end->pixel + end->mitre.value_or(side.normal) * reach}) {
            box.min = glm::min(box.min, corner);
            box.max = glm::max(box.max, corner);
        }
    // Pixels are filled where their middles lie, at half steps; a strip along a row, between two rows of middles,
    // fills none. Grown by more than the renderer's steps within a pixel, to which it rounds the corners.
    constexpr float hair = 1.f / 64;
    const Vec2 first = glm::ceil(box.min - 0.5f - hair);
    const Vec2 last = glm::floor(box.max - 0.5f + hair);
    return first.x <= last.x && first.y <= last.y;
}

void Fringes::add(std::vector<Vertex>& vertices, std::uint32_t firstVertex, const OuterEdges& edges,
                  std::vector<std::uint32_t>& indices, std::size_t firstIndex, Along along) {
    const auto at = [&](std::uint32_t vertex) -> Vertex& { return vertices[firstVertex + vertex]; };

    places_.resize(edges.corners.size());
    for (std::size_t i = 0; i < edges.corners.size(); ++i) {
        const Vec4 clip = clipOf(at(edges.corners[i].vertex).position);
        places_[i] = {.clip = clip, .pixel = pixelOf(clip), .thinnest = std::numeric_limits<float>::max()};
    }

    sides_.resize(edges.edges.size());
    const bool longOnes = along == Along::LongOnes;
    for (std::size_t i = 0; i < edges.edges.size(); ++i) {
        const OuterEdges::Edge& edge = edges.edges[i];
        Side& side = sides_[i];
        side.seen = false;
        if (longOnes && (edge.seam || edge.drawnAfter != OuterEdges::afterAll))
            continue;
        Place& from = places_[edge.fromCorner];
        Place& to = places_[edge.toCorner];
        const Vec2 direction = to.pixel - from.pixel;
        const float length = glm::length(direction);
        // Beyond one edge of the view, with the strip that would reach into it.
        const bool beyond = glm::any(glm::lessThan(glm::max(from.pixel, to.pixel), Vec2(-reach))) ||
                            glm::any(glm::greaterThan(glm::min(from.pixel, to.pixel), size_ + reach));
        if (from.clip.w <= 0 || to.clip.w <= 0 || length <= (longOnes ? longEdge : shortest) || beyond)
            continue;
        const Vec4 acrossClip = clipOf(at(edge.across).position);
        side.seen = acrossClip.w > 0;
        if (!side.seen)
            continue;
        const float height = cross(direction, pixelOf(acrossClip) - from.pixel) / length;
        side.normal = Vec2(direction.y, -direction.x) / length * (height > 0 ? 1.f : -1.f);
        for (Place* end : {&from, &to}) {
            end->outwards += side.normal;
            end->thinnest = std::min(end->thinnest, std::abs(height));
            ++end->edges;
        }
    }

    for (std::size_t i = 0; i < places_.size(); ++i) {
        Place& place = places_[i];
        // Both normals have unit length, so the mitre lies along their sum, as far out as each over its cosine.
        const float length = glm::length(place.outwards);
        if (place.edges != 2 || length <= 2 / longestMitre)
            continue;
        place.mitre = place.outwards * (2 / (length * length));
        // A thin part would turn inside out.
        place.inset = std::min(deepest, place.thinnest * 0.45f);
        const Vec3 inner = worldAt(place.clip, place.pixel - *place.mitre * place.inset);
        const OuterEdges::Corner& corner = edges.corners[i];
        for (std::uint32_t copy = corner.firstCopy; copy < corner.endCopy; ++copy) {
            Vertex& vertex = at(edges.copies[copy]);
            // By a triangle of its own: one that it shares a place with may lie in another layer, mapped otherwise.
            vertex.uv = uvAt(edges.trianglesOfCopies[copy], vertices, firstVertex, vertex, inner);
            vertex.position = inner;
        }
    }

    // Where two strips meet at a mitre, from the same vertex, they share their corners there.
    shared_.assign(places_.size(), {});
    const auto stripEnd = [&](const OuterEdges::Edge& edge, std::uint32_t vertex, std::uint32_t corner,
                              const Side& side) {
        const Place& place = places_[corner];
        Shared& shared = shared_[corner];
        if (place.mitre && shared.first && shared.vertex == vertex)
            return *shared.first;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vertex own = at(vertex);
        const Vec3 outer = worldAt(place.clip, place.pixel + place.mitre.value_or(side.normal) * reach);
        // A pixel takes about half of the colour where its middle lies on the edge, and nearly all of it at the inset.
        vertices.push_back({own.position, withAlpha(own.color, 0.5f + place.inset), own.uv});
        vertices.push_back({outer, withAlpha(own.color, 0), uvAt(triangleOf(edge), vertices, firstVertex, own, outer)});
        shared = {vertex, first};
        return first;
    };
    // A seam's strip begins where its triangle ends, at half of its colour, and reaches half a pixel into the other.
    const auto seamEnd = [&](const OuterEdges::Edge& edge, std::uint32_t vertex, std::uint32_t corner,
                             const Side& side) {
        const Place& place = places_[corner];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vertex inner = at(vertex);
        const Vec3 outer = worldAt(place.clip, place.pixel + side.normal * reach);
        vertices.push_back({inner.position, withAlpha(inner.color, 0.5f), inner.uv});
        vertices.push_back(
            {outer, withAlpha(inner.color, 0), uvAt(triangleOf(edge), vertices, firstVertex, inner, outer)});
        return first;
    };
    for (std::size_t i = 0; i < edges.edges.size(); ++i) {
        const OuterEdges::Edge& edge = edges.edges[i];
        const Side& side = sides_[i];
        if (!side.seen)
            continue;
        const auto alone = [&](std::uint32_t corner) { return Place{.pixel = places_[corner].pixel}; };
        if (!(edge.seam ? coversAPixel(alone(edge.fromCorner), alone(edge.toCorner), side)
                        : coversAPixel(places_[edge.fromCorner], places_[edge.toCorner], side)))
            continue;
        // Inner and outer at the start, then at the end.
        const std::uint32_t start = edge.seam ? seamEnd(edge, edge.from, edge.fromCorner, side)
                                              : stripEnd(edge, edge.from, edge.fromCorner, side);
        const std::uint32_t end =
            edge.seam ? seamEnd(edge, edge.to, edge.toCorner, side) : stripEnd(edge, edge.to, edge.toCorner, side);
        // The strip runs the way that its triangle does, so that culling treats them alike.
        strips_.push_back({edge.drawnAfter, {start, end + 1, end, start, start + 1, end + 1}});
    }
    if (strips_.empty())
        return;

    // What the set's later triangles paint over, with four samples, they paint over along its edges too.
    std::ranges::stable_sort(strips_, {}, &decltype(strips_)::value_type::first);
    auto strip = strips_.begin();
    if (strip->first != OuterEdges::afterAll) {
        triangles_.assign(indices.begin() + std::ptrdiff_t(firstIndex), indices.end());
        indices.resize(firstIndex);
        for (std::size_t triangle = 0; triangle * 3 < triangles_.size(); ++triangle) {
            indices.insert(indices.end(), triangles_.begin() + std::ptrdiff_t(triangle * 3),
                           triangles_.begin() + std::ptrdiff_t(triangle * 3 + 3));
            for (; strip != strips_.end() && strip->first == triangle; ++strip)
                indices.insert(indices.end(), strip->second.begin(), strip->second.end());
        }
    }
    for (; strip != strips_.end(); ++strip)
        indices.insert(indices.end(), strip->second.begin(), strip->second.end());
    strips_.clear();
}

}  // namespace tq
