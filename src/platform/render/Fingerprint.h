#pragma once

#include "platform/render/Painter.h"

#include <cstring>
#include <type_traits>

namespace tq {

/// Takes what would be painted and keeps only a 64-bit number of it, so that a picture drawn from the same triangles,
/// paints, textures and clips as before can be known without drawing it again.
class Fingerprint final : public Painter {
public:
    std::uint64_t value() const { return value_; }

    void add(std::span<const std::byte> bytes);
    /// Of plain numbers, without gaps between them.
    template <typename T>
    requires std::is_standard_layout_v<T> &&(!std::is_pointer_v<T>)void add(const T& item) {
        add(std::as_bytes(std::span(&item, 1)));
    }
    template <typename T>
    requires std::is_standard_layout_v<T> &&(!std::is_pointer_v<T>)void addAll(std::span<const T> items) {
        add(std::as_bytes(items));
    }
    void add(std::string_view text);

    /// Its pixels as they stand, not where it lives: see `Texture::revision`.
    void add(const Texture* texture);
    void add(const Material& material);

    void mesh(const Mesh& mesh, const Mat4& transform, const Paint& paint) override;
    void triangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Paint& paint) override;
    void quads(std::span<const Vertex> corners, const Paint& paint) override;
    void setClip(std::optional<Rect> clip) override;

private:
    void add(const Paint& paint);

    std::uint64_t value_ = 0x9E3779B97F4A7C15;
};

}  // namespace tq
