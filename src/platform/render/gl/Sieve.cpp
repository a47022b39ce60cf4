#include "platform/render/gl/Sieve.h"

namespace tq::gl {
namespace {

constexpr std::uint32_t notKept = ~std::uint32_t{0};
constexpr std::uint32_t behindCamera = 16;

/// In pixels: drawing this many unblended saves as much as two more draw calls cost. Each of those switches programs
/// on the main thread, which in the slowest frames of the dark world is busy for as long as the pixels take: with runs
/// from 12,000 pixels, their heaviest frames took 0.4 to 0.7 ms longer on four cores.
constexpr float worthARun = 60000;

/// Pixels are shaded in blocks, so a triangle costs as if it were this much wider and higher than it is.
constexpr float blockOverhang = 3;

bool hasFullAlpha(const Vertex& vertex) {
    return vertex.color >> 24 == 0xFF;
}

float pixelsShaded(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 box = glm::max(a, glm::max(b, c)) - glm::min(a, glm::min(b, c));
    return std::abs(cross(b - a, c - a)) / 2 + blockOverhang * (box.x + box.y + blockOverhang);
}

}  // namespace

void Sieve::setView(const Mat4& viewProjection, Vec2 size, const Cover* cover) {
    viewProjection_ = viewProjection;
    size_ = size;
    cover_ = cover;
}

void Sieve::project(std::span<const Vertex> vertices) {
    const Mat4 rows = glm::transpose(viewProjection_);
    corners_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 p = vertices[i].position;
        const auto along = [&](const Vec4& row) { return row.x * p.x + row.y * p.y + row.z * p.z + row.w; };
        const float x = along(rows[0]);
        const float y = along(rows[1]);
        const float w = along(rows[3]);
        const Vec2 share = glm::clamp(Vec2(x, y) * (0.5f / w) + 0.5f, 0.f, 1.f);
        corners_[i] = {share,
                       (x < -w ? 1U : 0U) | (x > w ? 2U : 0U) | (y < -w ? 4U : 0U) | (y > w ? 8U : 0U) |
                           (w > 0 ? 0U : behindCamera),
                       notKept};
    }
}

void Sieve::endRun(std::size_t end, bool opaque) {
    const std::size_t first = runs_.empty() ? 0 : runs_.back().first + runs_.back().count;
    if (end > first)
        runs_.push_back({first, end - first, opaque});
}

void Sieve::endOpaqueStretch(std::size_t first, float pixels) {
    if (pixels < worthARun)
        return;
    endRun(first, false);
    endRun(indices_.size(), true);
}

void Sieve::sift(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, std::span<const int> ranks,
                 bool findOpaque) {
    project(vertices);
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    pixels_ = 0;

    std::size_t opaqueFrom = 0;
    float opaquePixels = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto triangle = indices.subspan(i).first<3>();
        const Corner& a = corners_[triangle[0]];
        const Corner& b = corners_[triangle[1]];
        const Corner& c = corners_[triangle[2]];
        if (a.outside & b.outside & c.outside)
            continue;
        const Rect box{glm::min(a.place, glm::min(b.place, c.place)), glm::max(a.place, glm::max(b.place, c.place))};
        if (cover_ && !((a.outside | b.outside | c.outside) & behindCamera) && cover_->hides(box, ranks[i / 3]))
            continue;

        if (findOpaque && hasFullAlpha(vertices[triangle[0]]) && hasFullAlpha(vertices[triangle[1]]) &&
            hasFullAlpha(vertices[triangle[2]])) {
            opaquePixels += pixelsShaded(a.place * size_, b.place * size_, c.place * size_);
        } else {
            endOpaqueStretch(opaqueFrom, std::exchange(opaquePixels, 0));
            opaqueFrom = indices_.size() + 3;
        }
        pixels_ += std::abs(cross((b.place - a.place) * size_, (c.place - a.place) * size_)) / 2;
        for (const std::uint32_t index : triangle)
            keep(vertices[index], corners_[index]);
    }
    endOpaqueStretch(opaqueFrom, opaquePixels);
    endRun(indices_.size(), false);
}

Rect Sieve::area() const {
    Rect area{Vec2(1), Vec2(0)};
    for (const Corner& corner : corners_) {
        if (corner.outside & behindCamera)
            return {Vec2(0), Vec2(1)};
        if (corner.kept != notKept)
            area = {glm::min(area.min, corner.place), glm::max(area.max, corner.place)};
    }
    return area;
}

void Sieve::keep(const Vertex& vertex, Corner& corner) {
    if (corner.kept == notKept) {
        corner.kept = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back(vertex);
    }
    indices_.push_back(corner.kept);
}

}  // namespace tq::gl
