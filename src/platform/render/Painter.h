#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <optional>
#include <span>

namespace tq {

struct Vertex {
    Vec3 position;
    std::uint32_t color = 0xFFFFFFFF;  ///< See `Color::packed`.
    Vec2 uv;
};

/// What triangles are painted with. The objects it points to must live until the frame has been drawn.
struct Paint {
    const Material* material = nullptr;  ///< Null is the plain, alpha-blended one.
    const Texture* texture = nullptr;    ///< Null is the material's "_MainTex", or else white.
    Color tint;
};

/// Takes triangles and shows them in the order given, joining neighbours of like paint into one draw call.
/// The lists are copied at once.
class Painter {
public:
    virtual ~Painter() = default;

    /// The mesh must pass `Mesh::check`.
    virtual void mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) = 0;

    /// Indices count from the first of these vertices.
    virtual void triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           const Paint& paint) = 0;

    /// Four vertices for each quad, in order around it.
    virtual void quads(std::span<const Vertex> corners, const Paint& paint) = 0;

    /// Overlays only: hides what is painted from now on outside a rectangle of screen pixels.
    virtual void setClip(std::optional<Rect> clip) = 0;
};

}  // namespace tq
