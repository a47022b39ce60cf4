#include "platform/render/OuterEdges.h"

#include "platform/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <tuple>

namespace tq {
namespace {

/// Orders places by their bits, which is safe for any float; adding zero makes -0 and 0 the same.
std::array<std::uint32_t, 3> keyOf(Vec3 position) {
    return {std::bit_cast<std::uint32_t>(position.x + 0.f), std::bit_cast<std::uint32_t>(position.y + 0.f),
            std::bit_cast<std::uint32_t>(position.z + 0.f)};
}

constexpr std::uint32_t none = ~std::uint32_t{0};

/// In steps of 8-bit colour: facets that differ by less meet without strips. Most of the seams of a faceted island
/// differ by 6 to 24, and smoothing them takes its frames a tenth nearer to four samples; below, hardly nearer.
constexpr int seamContrast = 6;

/// Finds whether a triangle covers the outer side of an edge of an earlier one, in a flat set.
class Later {
public:
    Later(std::span<const Vec3> positions, std::span<const std::uint32_t> indices, bool flat)
        : positions_(positions), indices_(indices) {
        if (!flat || indices.size() < 6)
            return;
        for (const Vec3& p : positions)
            box_ = {glm::min(box_.min, Vec2(p)), glm::max(box_.max, Vec2(p))};
        const std::size_t triangles = indices.size() / 3;
        cells_ = std::clamp(static_cast<int>(std::sqrt(double(triangles))), 1, 64);
        firstIn_.assign(std::size_t(cells_ * cells_) + 1, 0);
        // Counted, then placed: each triangle in every cell that its box touches.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::uint32_t> filled(pass ? firstIn_ : std::vector<std::uint32_t>());
            if (pass)
                inCell_.resize(firstIn_.back());
            for (std::uint32_t t = 0; t < triangles; ++t) {
                const auto [low, high] = cellsOf(t);
                for (int y = low.y; y <= high.y; ++y)
                    for (int x = low.x; x <= high.x; ++x) {
                        const auto cell = std::size_t(y * cells_ + x);
                        pass ? void(inCell_[filled[cell]++] = t) : void(++firstIn_[cell + 1]);
                    }
            }
            if (!pass)
                std::partial_sum(firstIn_.begin(), firstIn_.end(), firstIn_.begin());
        }
    }

    /// Whether opaque triangles after `after` lie just outside the edge from `a` to `b`, away from `across`, along all
    /// of its length: they paint over what is drawn along it.
    bool covers(Vec3 a, Vec3 b, Vec3 across, std::uint32_t after, std::span<const std::uint32_t> colors) const {
        const auto opaque = [&](std::uint32_t triangle) {
            return colors.empty() || std::ranges::all_of(std::span(indices_).subspan(triangle * 3, 3),
                                                         [&](auto vertex) { return colors[vertex] >> 24 == 0xFF; });
        };
        if (inCell_.empty())
            return false;
        const auto [from, to] = outside(a, b, across);
        return std::ranges::all_of(std::array{0.1f, 0.3f, 0.5f, 0.7f, 0.9f}, [&](float share) {
            const Vec2 point = glm::mix(from, to, share);
            const IVec2 cell = cellAt(point);
            const std::size_t index = std::size_t(cell.y * cells_ + cell.x);
            for (std::uint32_t i = firstIn_[index]; i < firstIn_[index + 1]; ++i)
                if (inCell_[i] > after && inside(point, inCell_[i]) && opaque(inCell_[i]))
                    return true;
            return false;
        });
    }

    /// Whether a triangle after `after` reaches over any part of the line just outside the edge from `a` to `b`, away
    /// from `across`.
    bool reachesOver(Vec3 a, Vec3 b, Vec3 across, std::uint32_t after) const {
        if (inCell_.empty())
            return false;
        // Short of its ends, where the triangles around its corners meet it.
        const auto [start, end] = outside(a, b, across);
        const Vec2 from = glm::mix(start, end, 0.01f);
        const Vec2 to = glm::mix(start, end, 0.99f);
        const IVec2 low = cellAt(glm::min(from, to));
        const IVec2 high = cellAt(glm::max(from, to));
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const auto cell = std::size_t(y * cells_ + x);
                for (std::uint32_t i = firstIn_[cell]; i < firstIn_[cell + 1]; ++i)
                    if (inCell_[i] > after && crosses(from, to, inCell_[i]))
                        return true;
            }
        return false;
    }

private:
    Vec2 corner(std::uint32_t triangle, int k) const { return Vec2(positions_[indices_[triangle * 3 + k]]); }

    IVec2 cellAt(Vec2 point) const {
        const Vec2 share = (point - box_.min) / glm::max(box_.max - box_.min, Vec2(1e-6f));
        return glm::clamp(IVec2(glm::floor(share * float(cells_))), IVec2(0), IVec2(cells_ - 1));
    }

    std::pair<IVec2, IVec2> cellsOf(std::uint32_t triangle) const {
        const Vec2 a = corner(triangle, 0), b = corner(triangle, 1), c = corner(triangle, 2);
        return {cellAt(glm::min(a, glm::min(b, c))), cellAt(glm::max(a, glm::max(b, c)))};
    }

    /// The ends of the edge from `a` to `b`, moved off it a little, away from `across`.
    static std::pair<Vec2, Vec2> outside(Vec3 a, Vec3 b, Vec3 across) {
        const Vec2 along = Vec2(b - a);
        Vec2 out{along.y, -along.x};
        if (glm::dot(out, Vec2(across - a)) > 0)
            out = -out;
        out *= 1e-3f;
        return {Vec2(a) + out, Vec2(b) + out};
    }

    /// Whether the line from `from` to `to` has any point in the triangle.
    bool crosses(Vec2 from, Vec2 to, std::uint32_t triangle) const {
        if (inside(from, triangle) || inside(to, triangle))
            return true;
        const auto sign = [](float value) { return (value > 0) - (value < 0); };
        for (int k = 0; k < 3; ++k) {
            const Vec2 p = corner(triangle, k), q = corner(triangle, (k + 1) % 3);
            if (sign(cross(to - from, p - from)) * sign(cross(to - from, q - from)) < 0 &&
                sign(cross(q - p, from - p)) * sign(cross(q - p, to - p)) < 0)
                return true;
        }
        return false;
    }

    bool inside(Vec2 point, std::uint32_t triangle) const {
        const Vec2 a = corner(triangle, 0), b = corner(triangle, 1), c = corner(triangle, 2);
        const float ab = cross(b - a, point - a), bc = cross(c - b, point - b), ca = cross(a - c, point - c);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    }

    std::span<const Vec3> positions_;
    std::span<const std::uint32_t> indices_;
    Rect box_{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    int cells_ = 0;
    std::vector<std::uint32_t> firstIn_;  ///< For each cell, where its triangles begin in `inCell_`.
    std::vector<std::uint32_t> inCell_;
};

}  // namespace

OuterEdges OuterEdges::of(std::span<const Vec3> positions, std::span<const std::uint32_t> colors,
                          std::span<const std::uint32_t> indices) {
    // The vertices in the order of their places, and for each the number of its place.
    std::vector<std::uint32_t> byPlace(positions.size());
    std::iota(byPlace.begin(), byPlace.end(), 0U);
    std::vector<std::array<std::uint32_t, 3>> keys(positions.size());
    std::ranges::transform(positions, keys.begin(), keyOf);
    std::ranges::sort(byPlace, [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint32_t> placeOf(positions.size());
    std::vector<std::uint32_t> firstOfPlace;
    for (std::size_t i = 0; i < byPlace.size(); ++i) {
        if (i == 0 || keys[byPlace[i]] != keys[byPlace[i - 1]])
            firstOfPlace.push_back(static_cast<std::uint32_t>(i));
        placeOf[byPlace[i]] = static_cast<std::uint32_t>(firstOfPlace.size() - 1);
    }
    firstOfPlace.push_back(static_cast<std::uint32_t>(byPlace.size()));

    // Each side of each triangle, under the pair of its places.
    struct Side {
        std::uint64_t places;
        std::uint32_t corner;  ///< Its first index in `indices`; the side runs to the next corner of the triangle.
    };
    const auto ends = [&](std::size_t corner) {
        const std::size_t triangle = corner - corner % 3;
        return std::array{indices[corner], indices[triangle + (corner + 1) % 3], indices[triangle + (corner + 2) % 3]};
    };
    std::vector<Side> sides;
    sides.reserve(indices.size());
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array places{placeOf[indices[first]], placeOf[indices[first + 1]], placeOf[indices[first + 2]]};
        if (places[0] == places[1] || places[1] == places[2] || places[2] == places[0])
            continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [low, high] = std::minmax(places[k], places[(k + 1) % 3]);
            sides.push_back({std::uint64_t{low} << 32 | high, static_cast<std::uint32_t>(first + k)});
        }
    }
    std::ranges::sort(sides, [](const Side& a, const Side& b) {
        return std::tie(a.places, a.corner) < std::tie(b.places, b.corner);
    });

    // A flat mesh may lay triangles over one another, such as a trim over the fill. There an edge that several have is
    // outer all the same if they all lie on one side of it.
    const bool flat = std::ranges::all_of(positions, [&](Vec3 p) { return p.z == positions.front().z; });
    const auto sideOf = [&](const Side& side) {
        const auto [from, to, across] = ends(side.corner);
        // Taken along the pair of places, so that it does not depend on the way that the triangle runs.
        const float turn = cross(Vec2(positions[to] - positions[from]), Vec2(positions[across] - positions[from])) *
                           (placeOf[from] < placeOf[to] ? 1.f : -1.f);
        return turn > 0 ? 1 : (turn < 0 ? -1 : 0);
    };
    // Of a seam between two facets, by the colours at its ends.
    const auto differ = [&](const Side& one, const Side& other) {
        if (colors.empty())
            return false;
        const auto [a, b, unused] = ends(one.corner);
        const auto [c, d, alsoUnused] = ends(other.corner);
        const bool same = placeOf[a] == placeOf[c];
        return colorDifference(colors[a], colors[same ? c : d]) > seamContrast ||
               colorDifference(colors[b], colors[same ? d : c]) > seamContrast;
    };
    // Two triangles on either side of it.
    const auto between = [&](std::span<const Side> same) {
        const int side = flat && same.size() == 2 ? sideOf(same.front()) : 0;
        return side != 0 && sideOf(same.back()) == -side;
    };
    const auto outer = [&](std::span<const Side> same) {
        if (same.size() == 1)
            return true;
        if (between(same))
            return differ(same.front(), same.back());
        const int side = flat ? sideOf(same.front()) : 0;
        return side != 0 && std::ranges::all_of(same, [&](const Side& other) { return sideOf(other) == side; });
    };
    const Later later(positions, indices, flat);

    OuterEdges result;
    std::vector<std::uint32_t> cornerOfPlace(firstOfPlace.size(), none);
    const auto cornerAt = [&](std::uint32_t vertex) {
        const std::uint32_t place = placeOf[vertex];
        if (cornerOfPlace[place] == none) {
            cornerOfPlace[place] = static_cast<std::uint32_t>(result.corners.size());
            const auto firstCopy = static_cast<std::uint32_t>(result.copies.size());
            result.copies.insert(result.copies.end(), byPlace.begin() + firstOfPlace[place],
                                 byPlace.begin() + firstOfPlace[place + 1]);
            result.corners.push_back({vertex, firstCopy, static_cast<std::uint32_t>(result.copies.size()), 0});
        }
        ++result.corners[cornerOfPlace[place]].edgeCount;
        return cornerOfPlace[place];
    };
    for (std::size_t begin = 0, end = 0; begin < sides.size(); begin = end) {
        for (end = begin + 1; end < sides.size() && sides[end].places == sides[begin].places;)
            ++end;
        const std::span<const Side> same = std::span(sides).subspan(begin, end - begin);
        if (!outer(same))
            continue;
        // Of several, the last triangle is the one that shows; of a seam, both do.
        const bool seam = between(same);
        for (const Side& one : seam ? same : same.last(1)) {
            const std::uint32_t triangle = one.corner / 3;
            const std::uint32_t after =
                seam ? std::max(triangle, (&one == &same.front() ? same.back() : same.front()).corner / 3) : triangle;
            const auto [from, to, across] = ends(one.corner);
            if (later.covers(positions[from], positions[to], positions[across], after, colors))
                continue;
            // Strips that nothing later reaches over go after all the triangles, so that long runs of opaque ones
            // stay whole for the renderer to draw unblended.
            const bool overlapped = later.reachesOver(positions[from], positions[to], positions[across], after);
            result.edges.push_back(
                {from, to, across, cornerAt(from), cornerAt(to), seam, overlapped ? after : OuterEdges::afterAll});
            result.seams += seam;
        }
    }
    // The first triangle of each vertex with three places, whose plane gives its coordinates where it moves.
    std::vector<std::uint32_t> triangleOf(positions.size(), none);
    for (std::size_t first = indices.size() - indices.size() % 3; first >= 3;) {
        first -= 3;
        const auto place = [&](std::size_t k) { return placeOf[indices[first + k]]; };
        if (place(0) != place(1) && place(1) != place(2) && place(2) != place(0))
            for (std::size_t k = 0; k < 3; ++k)
                triangleOf[indices[first + k]] = static_cast<std::uint32_t>(first);
    }
    result.trianglesOfCopies.reserve(result.copies.size());
    for (const std::uint32_t copy : result.copies) {
        const std::uint32_t first = triangleOf[copy];
        result.trianglesOfCopies.push_back(first == none
                                               ? std::array{copy, copy, copy}
                                               : std::array{indices[first], indices[first + 1], indices[first + 2]});
    }
    // Kept with the mesh for as long as it is drawn.
    result.edges.shrink_to_fit();
    result.corners.shrink_to_fit();
    result.copies.shrink_to_fit();
    return result;
}

}  // namespace tq
