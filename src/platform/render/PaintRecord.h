#pragma once

#include "platform/render/Painter.h"

#include <vector>

namespace tq {

class Fingerprint;

/// Keeps what is painted, to be painted again elsewhere, into another painter or a `Fingerprint`, in the same frame.
class PaintRecord final : public Painter {
public:
    void mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) override;
    void triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Paint& paint) override;
    void quads(std::span<const Vertex> corners, const Paint& paint) override;
    void setClip(std::optional<Rect> clip) override;

    /// Paints it all in the same order, and leaves no clip behind; `withClips` false paints it unclipped.
    void paintInto(Painter& painter, bool withClips = true) const;

    bool empty() const { return calls_.empty(); }

    /// Around all that it paints, before clipping.
    const Bounds& bounds() const { return bounds_; }

    /// The clip under which every triangle was painted; none where they were painted under more than one.
    std::optional<std::optional<Rect>> onlyClip() const {
        return clips_ == 1 ? std::optional(firstClip_) : std::nullopt;
    }

private:
    /// A mesh, triangles, or a change of clip.
    struct Call {
        const Mesh* mesh = nullptr;
        Mat4 transform{1};
        Paint paint;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::optional<std::optional<Rect>> clip;
    };

    void paintedUnderClip();

    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::optional<Rect> clip_;
    std::optional<Rect> firstClip_;
    int clips_ = 0;  ///< How many clips something was painted under, up to 2.
    bool paintedUnderClip_ = false;
    Bounds bounds_;
};

}  // namespace tq
