#include "platform/render/gl/Device.h"

#include "platform/system/Display.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tq::gl {
namespace {

/// Textures are prepared on a unit that no shader reads, so that what is bound for drawing stays.
constexpr int workUnit = 7;

bool isAlphaOnly(const Texture& texture) {
    return texture.format() == Texture::Format::Alpha;
}

void allocate(const Texture& texture) {
    const auto store = [size = texture.size()](GLint format, GLenum channels) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, channels, GL_UNSIGNED_BYTE, nullptr);
    };
    if (dynamic_cast<const RenderTexture*>(&texture)) {
        store(pictureFormat, GL_RGB);
    } else if (!isAlphaOnly(texture)) {
        store(GL_RGBA8, GL_RGBA);
    } else {
        store(GL_R8, GL_RED);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void setSampling(FilterMode filter, bool repeats) {
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == FilterMode::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

IVec2 sizeOf(const RenderTexture* target) {
    return target ? target->size() : display().drawableSize();
}

}  // namespace

TextureObject::TextureObject(Device& device) : owner(device) {
    glGenTextures(1, &id);
}

TextureObject::~TextureObject() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &id);
}

Device::Device() {
#ifdef __GLIBC__
    // A software renderer allocates and frees megabytes in every frame. Left alone, the allocator would return them to
    // the system each time, and take them back a page fault at a time.
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 4 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
#endif
}

const Program& Device::program(const std::string& shader, Variant variant) {
    if (const auto known = programs_.find(std::tie(shader, variant)); known != programs_.end())
        return known->second;
    return programs_.try_emplace({shader, variant}, shader, variant).first->second;
}

TextureObject& Device::objectOf(const Texture& texture) {
    if (!texture.onDevice_) {
        texture.onDevice_ = textures_.emplace_back(*this);
        glActiveTexture(GL_TEXTURE0 + workUnit);
        glBindTexture(GL_TEXTURE_2D, texture.onDevice_->id);
        allocate(texture);
        texture.firstStaleRow_ = 0;
        texture.endStaleRow_ = texture.bytes_.empty() ? 0 : texture.size().y;
    }
    return *texture.onDevice_;
}

void Device::upload(const Texture& texture) {
    const IVec2 size = texture.size();
    const int first = std::exchange(texture.firstStaleRow_, size.y);
    const int end = std::exchange(texture.endStaleRow_, 0);
    const std::size_t rowBytes = texture.bytes_.size() / static_cast<std::size_t>(size.y);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, isAlphaOnly(texture) ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, &texture.bytes_[rowBytes * static_cast<std::size_t>(first)]);
}

void Device::bindTexture(const Texture& texture, int unit) {
    TextureObject& object = objectOf(texture);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, object.id);

    const bool stale = texture.firstStaleRow_ < texture.endStaleRow_;
    if (stale)
        upload(texture);
    if (const std::pair sampling(texture.filterMode, texture.repeats); stale || sampling != object.sampling) {
        object.sampling = sampling;
        setSampling(texture.filterMode, texture.repeats);
        if (texture.filterMode == FilterMode::Mipmapped)
            glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Device::release(const TextureObject& object) {
    textures_.remove_if([&](const TextureObject& other) { return &other == &object; });
}

GLuint Device::framebufferOf(const RenderTexture& target) {
    TextureObject& object = objectOf(target);
    if (object.framebuffer == 0) {
        glGenFramebuffers(1, &object.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, object.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.id, 0);
        clear(Color::black(), false);
    }
    return object.framebuffer;
}

void Device::bindTarget(const RenderTexture* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebufferOf(*target) : 0);
    targetSize_ = sizeOf(target);
    glViewport(0, 0, targetSize_.x, targetSize_.y);
}

void Device::bindSceneBuffer(IVec2 size, int samples, bool withDepth) {
    if (!sceneBuffer_ || !sceneBuffer_->fits(size, samples))
        sceneBuffer_.emplace(size, samples);
    sceneBuffer_->bind(withDepth);
    targetSize_ = size;
}

void Device::resolveScene(const RenderTexture& target) {
    sceneBuffer_.value().resolveInto(framebufferOf(target));
}

bool Device::resolveSceneIntoWindow() {
    if (windowTakesResolve_) {
        sceneBuffer_.value().resolveInto(0);
        windowTakesResolve_ = glGetError() == GL_NO_ERROR;
    }
    return windowTakesResolve_;
}

void Device::copy(const RenderTexture& source, const RenderTexture* target) {
    const GLuint from = framebufferOf(source);
    bindTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    const IVec2 size = sizeOf(target);
    const bool smooth = size != source.size() && source.filterMode != FilterMode::Point;
    glBlitFramebuffer(0, 0, source.size().x, source.size().y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      smooth ? GL_LINEAR : GL_NEAREST);
}

void Device::clear(Color color, bool depthToo) {
    glClearColor(color.r, color.g, color.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (depthToo ? GL_DEPTH_BUFFER_BIT : 0));
}

Bitmap Device::readPixels(const RenderTexture* target) {
    bindTarget(target);
    Bitmap bitmap(sizeOf(target));
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= Color::black().packed();
    return bitmap;
}

}  // namespace tq::gl
