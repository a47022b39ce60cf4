#pragma once

#include "platform/base/Ref.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <span>

namespace tq {

namespace gl {
class Device;
struct TextureObject;
}  // namespace gl

enum class FilterMode {
    Point,
    Bilinear,
    Mipmapped  ///< For pictures that are shown much smaller than they are.
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that triangles can show. It needs no window: it goes to the graphics card when it is first drawn.
class Texture {
public:
    enum class Format {
        Rgba,
        Alpha  ///< One byte a pixel, which shows as white of that opacity.
    };

    FilterMode filterMode = FilterMode::Bilinear;
    bool repeats = false;  ///< Otherwise its edge pixels continue beyond 0..1.
    /// Not 0: the number of a formula in common.glsl that gives its opacity, which shaders work out instead of reading
    /// it. A software renderer reads a texture far more slowly than it does that arithmetic.
    int formula = 0;

    /// Fully transparent.
    Texture(IVec2 size, Format format);
    explicit Texture(const Bitmap& bitmap);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    IVec2 size() const { return size_; }
    Format format() const { return format_; }

    /// Replaces a rectangle that has its lower left corner at `origin`. `bytes` are its rows, bottom first, without
    /// gaps. Triangles that this frame has already painted may show the new pixels.
    void write(IVec2 origin, IVec2 size, std::span<const std::uint8_t> bytes);

    /// Bottom row first; empty for a `RenderTexture`.
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    /// Changes whenever its pixels may have, including when something is drawn into it. No two pictures of the run
    /// share one, even those of textures that have gone.
    std::uint64_t revision() const { return revision_; }

protected:
    explicit Texture(IVec2 size);

private:
    friend class gl::Device;

    void changed() const;

    IVec2 size_;
    Format format_ = Format::Rgba;
    std::vector<std::uint8_t> bytes_;
    mutable int firstStaleRow_ = 0;
    mutable int endStaleRow_ = 0;
    mutable Ref<gl::TextureObject> onDevice_;  ///< Gone with the run that made it.
    mutable std::uint64_t revision_ = 0;
};

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that cameras and `blit` draw into, of 8 bits a channel. Its picture lasts no longer than the run.
class RenderTexture final : public Texture {
public:
    /// A side below 1 counts as 1.
    explicit RenderTexture(IVec2 size) : Texture(size) {}

    /// A bilinear one from a pool, with any content. It goes back to the pool when the last pointer to it is dropped.
    static RenderTexturePtr temporary(IVec2 size);

    /// Opaque. Black when nothing has been drawn into it.
    Bitmap readPixels() const;
};

}  // namespace tq
