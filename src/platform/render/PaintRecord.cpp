/*
 * Records meshes, triangles and clip changes in one list, so that a replay keeps their order.
 * Triangle calls share two growing arrays and note only their ranges in them, while meshes are
 * held by pointer and must outlive the replay. Bounds and the number of clips in use are kept up
 * to date along the way.
 */
#include "platform/render/PaintRecord.h"

namespace tq {

void PaintRecord::mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) {
    calls_.push_back({.mesh = &mesh, .transform = transform, .paint = paint});
    const Bounds moved = mesh.bounds().transformed(transform);
    if (!moved.empty()) {
        bounds_.include(moved.min);
        bounds_.include(moved.max);
    }
    paintedUnderClip();
}

void PaintRecord::triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Paint& paint) {
    // The offsets must be read before the arrays grow. After a call with 4 vertices and 6 indices,
    // the next starts at 4 and 6; its indices still count from 0, since the replay passes on just
    // its own vertices.
    calls_.push_back({.paint = paint,
                      .firstVertex = vertices_.size(),
                      .vertexCount = vertices.size(),
                      .firstIndex = indices_.size(),
                      .indexCount = indices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    for (const Vertex& vertex : vertices)
        bounds_.include(vertex.position);
    paintedUnderClip();
}

void PaintRecord::quads(std::span<const Vertex> corners, const Paint& paint) {
    std::vector<std::uint32_t> indices;
    // Corners left over after the last full four are dropped: 10 make two quads, the second being
    // 4 5 6, 4 6 7.
    for (std::uint32_t first = 0; first + 4 <= corners.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    triangles(corners, indices, paint);
}

void PaintRecord::setClip(std::optional<Rect> clip) {
    if (clip == clip_)
        return;
    calls_.push_back({.clip = clip});
    clip_ = clip;
    paintedUnderClip_ = false;
}

void PaintRecord::paintedUnderClip() {
    if (std::exchange(paintedUnderClip_, true))
        return;
    if (clips_ == 0)
        firstClip_ = clip_;
    // Painting under A, B and A again counts 1, 2, 2; if nothing is painted under B, it stays at
    // 1.
    if (clips_ == 0 || clip_ != firstClip_)
        clips_ = std::min(clips_ + 1, 2);
}

void PaintRecord::paintInto(Painter& painter, bool withClips) const {
    for (const Call& call : calls_) {
        if (call.clip && withClips)
            painter.setClip(*call.clip);
        else if (call.clip)
            continue;
        else if (call.mesh)
            painter.mesh(*call.mesh, call.transform, call.paint);
        else
            painter.triangles(std::span(vertices_).subspan(call.firstVertex, call.vertexCount),
                              std::span(indices_).subspan(call.firstIndex, call.indexCount), call.paint);
    }
    if (clip_ && withClips)
        painter.setClip(std::nullopt);
}

}  // namespace tq
