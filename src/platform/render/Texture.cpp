/*
 * Keeps a texture's pixels in main memory and notes what has changed: the range of rows written,
 * and a revision number drawn from one counter for all textures. It also pools render textures,
 * which have no bytes here, so that passes asking for the same size in later frames can reuse
 * them.
 */
#include "platform/render/Texture.h"

#include "platform/base/Error.h"
#include "platform/render/gl/Device.h"
#include "platform/scene/Time.h"
#include "platform/system/Display.h"

#include <atomic>
#include <cstring>

namespace tq {
namespace {

std::size_t byteCount(IVec2 size, Texture::Format format) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
           (format == Texture::Format::Rgba ? 4 : 1);
}

class TemporaryTextures : public Service {
public:
    RenderTexturePtr take(IVec2 size) {
        const int now = Time::frameCount();
        // `lastUse` is the frame in which a texture was handed out, not the one in which it came
        // back. One held for longer than `keptFrames` is thus dropped at the first call after its
        // return, unless it is taken again never having been free.
        std::erase_if(entries_, [&](const Entry& entry) { return entry.free() && now - entry.lastUse > keptFrames; });
        auto entry =
            std::ranges::find_if(entries_, [&](const Entry& e) { return e.free() && e.texture->size() == size; });
        if (entry == entries_.end())
            entry = entries_.insert(entry, {std::make_shared<RenderTexture>(size)});
        entry->lastUse = now;
        // The previous holder may have chosen another filter.
        entry->texture->filterMode = FilterMode::Bilinear;
        return entry->texture;
    }

private:
    static constexpr int keptFrames = 10;

    struct Entry {
        RenderTexturePtr texture;
        int lastUse = 0;

        // Only the pool's own pointer is left. A raw pointer or reference does not keep a texture
        // taken.
        bool free() const { return texture.use_count() == 1; }
    };

    std::vector<Entry> entries_;
};

}  // namespace

Texture::Texture(IVec2 size) : size_(glm::max(size, 1)) {
    changed();
}

Texture::Texture(IVec2 size, Format format)
    : size_(glm::max(size, 1)), format_(format), bytes_(byteCount(size_, format)) {
    changed();
}

void Texture::changed() const {
    // Atomic, so that textures changed on different threads cannot get the same number.
    static std::atomic<std::uint64_t> latest = 0;
    revision_ = ++latest;
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size, Format::Rgba) {
    write({}, bitmap.size,
          {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(std::uint32_t)});
}

Texture::~Texture() {
    if (onDevice_)
        onDevice_->owner.release(*onDevice_);
}

void Texture::write(IVec2 origin, IVec2 size, std::span<const std::uint8_t> bytes) {
    const IVec2 end = origin + size;
    const bool inside = std::min({origin.x, origin.y, size.x, size.y}) >= 0 && end.x <= size_.x && end.y <= size_.y;
    if (!inside || bytes_.empty() || bytes.size() < byteCount(size, format_))
        fail("{} bytes cannot fill {} x {} pixels at {}, {} of a texture of {} x {}", bytes.size(), size.x, size.y,
             origin.x, origin.y, size_.x, size_.y);
    // An empty rectangle may start just past the last column, where there is no byte to take the
    // address of.
    if (size.x == 0)
        return;

    for (int row = 0; row < size.y; ++row) {
        // For a 4 pixels wide Rgba texture and the origin (1, 2), the first row starts at 32 + 4 =
        // 36 bytes.
        const std::size_t start = byteCount({size_.x, origin.y + row}, format_) + byteCount({origin.x, 1}, format_);
        std::memcpy(&bytes_[start], &bytes[byteCount({size.x, row}, format_)], byteCount({size.x, 1}, format_));
    }
    firstStaleRow_ = std::min(firstStaleRow_, origin.y);
    endStaleRow_ = std::max(endStaleRow_, end.y);
    changed();
}

RenderTexturePtr RenderTexture::temporary(IVec2 size) {
    // Clamped before the search, as the constructor clamps too: a pooled texture would never match
    // a request for a side of 0.
    return service<TemporaryTextures>().take(glm::max(size, 1));
}

Bitmap RenderTexture::readPixels() const {
    return display().hasGraphics() ? gl::device().readPixels(this) : Bitmap(size(), Color::black());
}

}  // namespace tq
