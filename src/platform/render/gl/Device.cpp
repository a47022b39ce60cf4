/*
 * Creates and caches the graphics objects behind textures, programs and render targets, and turns
 * requests about them into queued commands. Names are generated at once, but storage, uploads and
 * bindings wait in the queue, so the closures capture ids and copies instead of references to the
 * game's objects. A texture gets its object at first use through objectOf, on which binding,
 * framebuffers and targets build. Code that reads bound state or pixels sends the queue first.
 * What the driver can do is asked once and remembered. A scene buffer must have been bound before
 * it is resolved.
 */
#include "platform/render/gl/Device.h"

#include "platform/render/gl/Commands.h"
#include "platform/system/Display.h"
#include "platform/system/Parallel.h"

#include <bit>

namespace tq::gl {
namespace {

/// Textures are prepared on a unit that no shader reads, so that what is bound for drawing stays.
constexpr int workUnit = 7;

bool isAlphaOnly(const Texture& texture) {
    return texture.format() == Texture::Format::Alpha;
}

/// What a texture's copy is made of.
enum class Texels { Picture, Colors, Alpha };

// The type is tested before the format, so a render texture counts as a picture whatever format it
// reports.
Texels texelsOf(const Texture& texture) {
    if (dynamic_cast<const RenderTexture*>(&texture))
        return Texels::Picture;
    return isAlphaOnly(texture) ? Texels::Alpha : Texels::Colors;
}

void allocate(Texels texels, IVec2 size) {
    const auto store = [size](GLint format, GLenum channels) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, channels, GL_UNSIGNED_BYTE, nullptr);
    };
    if (texels == Texels::Picture) {
        store(pictureFormat, GL_RGBA);
    } else if (texels == Texels::Colors) {
        store(GL_RGBA8, GL_RGBA);
    } else {
        // One byte a texel is kept in red, and the swizzle makes a shader see white with that byte
        // as alpha: 255 reads as (1, 1, 1, 1), and 0 as (1, 1, 1, 0). Shaders therefore need no
        // case of their own for such textures.
        store(GL_R8, GL_RED);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

/// Each texel is the mean of four.
std::vector<std::uint8_t> halved(std::span<const std::uint8_t> bytes, IVec2 size, int channels) {
    // A side of one texel stays one, and the clamping in `at` then reads that texel twice. Of a
    // longer odd side the last texel is left out: five texels become two, made from the first
    // four. Adding 2 before dividing by 4 rounds to the nearest value, so 1, 2, 2 and 2 give 9 / 4
    // = 2.
    const IVec2 half = glm::max(size / 2, 1);
    const auto at = [&](int x, int y, int channel) {
        return bytes[static_cast<std::size_t>((std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)) * channels +
                                              channel)];
    };
    std::vector<std::uint8_t> result;
    for (int y = 0; y < 2 * half.y; y += 2)
        for (int x = 0; x < 2 * half.x; x += 2)
            for (int c = 0; c < channels; ++c)
                result.push_back(static_cast<std::uint8_t>(
                    (at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c) + 2) / 4));
    return result;
}

/// Left to itself, a software renderer would stall for several frames to compile a shader for this.
void sendMipmaps(bool alphaOnly, IVec2 size, std::vector<std::uint8_t> bytes) {
    // Each level is made from the one before, down to a single texel: 8 by 2 gives 4 by 1, 2 by 1
    // and 1 by 1 as levels 1 to 3. The rows are packed without padding, which relies on the unpack
    // alignment of 1 that upload sets.
    for (int level = 1; size != IVec2(1); ++level) {
        bytes = halved(bytes, size, alphaOnly ? 1 : 4);
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                     alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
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

}  // namespace

// Packs what sets one kind of texture apart into separate bits: the format from bit 1, the filter
// from bit 3, repeating in bit 5 and sides that are powers of two in bit 6. A render texture
// counts as format 2. If it repeats, has such sides and a filter of value 1, the result is 1 + 4 +
// 8 + 32 + 64 = 109. Format and filter have two bits each, so a value above 3 would spill into the
// next field.
std::uint8_t DrawWay::kindOf(const Texture& texture) {
    const IVec2 size = texture.size();
    const bool powersOfTwo = std::has_single_bit(unsigned(size.x)) && std::has_single_bit(unsigned(size.y));
    const int format = dynamic_cast<const RenderTexture*>(&texture) ? 2 : int(texture.format());
    // The lowest bit tells a texture from none.
    return static_cast<std::uint8_t>(1 | format << 1 | int(texture.filterMode) << 3 | int(texture.repeats) << 5 |
                                     int(powersOfTwo) << 6);
}

TextureObject::TextureObject(Device& device) : owner(device) {
    glGenTextures(1, &id);
}

TextureObject::~TextureObject() {
    // Commands still held may name these objects, so the deletion queues behind them. The ids are
    // copied because the object is gone by then, and the library ignores an id of 0 for a
    // framebuffer or depth buffer that was never made.
    later([id = id, framebuffer = framebuffer, depth = depth] {
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &id);
    });
}

Device::Device() {
    // Made first, it goes last, and sends what the device's objects ask as they go.
    commands();
}

const Program& Device::program(const std::string& shader, Variant variant) {
    // The tie looks the program up without copying the name. Entries of a map do not move, so the
    // returned reference stays valid as others are added, and ways_ can use the address as its
    // key.
    if (const auto known = programs_.find(std::tie(shader, variant)); known != programs_.end())
        return known->second;
    return programs_.try_emplace({shader, variant}, shader, variant).first->second;
}

bool Device::readsTime(const std::string& shader) const {
    constexpr int least = std::numeric_limits<int>::min();
    const Variant first{.pass = least, .formula = least};
    bool compiled = false;
    // The keys sort by shader name first, so the variants of one shader lie side by side and the
    // loop can stop at the first other name.
    for (auto known = programs_.lower_bound(std::tie(shader, first));
         known != programs_.end() && std::get<0>(known->first) == shader; ++known) {
        if (known->second.readsTime())
            return true;
        compiled = true;
    }
    return !compiled;
}

const Program& Device::programFor(const Program& program, const DrawWay& way) {
    if (!programForEachWay_)
        return program;
    std::map<DrawWay, const Program*>& ways = ways_[&program];
    // The first way seen takes the given program itself, and each further way gets a twin built
    // from the same shader and variant. Three ways thus use the original and two twins. The twins
    // live in a list because ways_ keeps their addresses.
    if (ways.empty())
        ways.emplace(way, &program);
    if (const auto known = ways.find(way); known != ways.end())
        return *known->second;
    const Program& twin = twins_.emplace_back(program.shader(), program.variant());
    ways.emplace(way, &twin);
    return twin;
}

TextureObject& Device::objectOf(const Texture& texture) {
    if (!texture.onDevice_) {
        texture.onDevice_ = textures_.emplace_back(*this);
        commands().early([id = texture.onDevice_->id, texels = texelsOf(texture), size = texture.size()] {
            glActiveTexture(GL_TEXTURE0 + workUnit);
            glBindTexture(GL_TEXTURE_2D, id);
            allocate(texels, size);
        });
        // New storage holds nothing defined, so all rows count as stale. Without bytes to send,
        // the range from 0 to 0 is empty and bindTexture skips the upload.
        texture.firstStaleRow_ = 0;
        texture.endStaleRow_ = texture.bytes_.empty() ? 0 : texture.size().y;
    }
    return *texture.onDevice_;
}

void Device::upload(const Texture& texture) {
    const IVec2 size = texture.size();
    // Takes the range of stale rows and leaves an empty one, from the height down to 0. Only that
    // range is copied: with 256 bytes a row and rows 10 to 14 stale, the copy starts at byte 2560
    // and holds 1024 bytes. It has to be a copy, since the texture's bytes may change before the
    // command runs.
    const int first = std::exchange(texture.firstStaleRow_, size.y);
    const int end = std::exchange(texture.endStaleRow_, 0);
    const std::size_t rowBytes = texture.bytes_.size() / static_cast<std::size_t>(size.y);
    const auto from = texture.bytes_.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(first));
    commands().early(
        [id = texture.onDevice_->id,
         rows = std::vector<std::uint8_t>(from, from + static_cast<std::ptrdiff_t>(rowBytes) * (end - first)),
         width = size.x, first, end, channels = isAlphaOnly(texture) ? GL_RED : GL_RGBA] {
            glActiveTexture(GL_TEXTURE0 + workUnit);
            glBindTexture(GL_TEXTURE_2D, id);
            // Rows of one byte a texel can have any length, while the library by default expects
            // each to start at a multiple of four bytes.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, channels, GL_UNSIGNED_BYTE, rows.data());
        });
}

void Device::bindTexture(const Texture& texture, int unit) {
    TextureObject& object = objectOf(texture);
    later([unit, id = object.id] {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, id);
    });

    const bool stale = texture.firstStaleRow_ < texture.endStaleRow_;
    if (stale)
        upload(texture);
    // Changed bytes also lead here, because the smaller levels must be made again from them. The
    // command acts on the texture that the one queued above has bound. Bytes are copied only for a
    // mipmapped texture, and one that has none leaves its levels to the driver.
    if (const std::pair sampling(texture.filterMode, texture.repeats); stale || sampling != object.sampling) {
        object.sampling = sampling;
        const bool mipmapped = texture.filterMode == FilterMode::Mipmapped;
        later([sampling, mipmapped, alphaOnly = isAlphaOnly(texture), size = texture.size(),
               bytes = mipmapped ? texture.bytes_ : std::vector<std::uint8_t>()]() mutable {
            setSampling(sampling.first, sampling.second);
            if (mipmapped)
                bytes.empty() ? glGenerateMipmap(GL_TEXTURE_2D) : sendMipmaps(alphaOnly, size, std::move(bytes));
        });
    }
}

void Device::release(const TextureObject& object) {
    textures_.remove_if([&](const TextureObject& other) { return &other == &object; });
}

GLuint Device::framebufferOf(const RenderTexture& target) {
    TextureObject& object = objectOf(target);
    // On first use the texture is attached and cleared to black, as its storage starts out
    // undefined. The clear works on whatever is bound, so it must directly follow the bind. This
    // leaves the new framebuffer bound, and callers have to queue their own binding afterwards.
    if (object.framebuffer == 0) {
        glGenFramebuffers(1, &object.framebuffer);
        later([framebuffer = object.framebuffer, id = object.id] {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
        });
        clear(Color::black(), false);
        target.changed();
    }
    return object.framebuffer;
}

IVec2 Device::sizeOf(const RenderTexture* target) {
    return target ? target->size() : display().drawableSize();
}

void Device::bindTarget(const RenderTexture* target, bool withDepth) {
    if (target)
        target->changed();
    // framebufferOf runs while the capture is built, so anything it queues goes ahead of this
    // bind. The depth buffer below is then attached to the framebuffer bound here.
    later([framebuffer = target ? framebufferOf(*target) : 0] { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); });
    if (TextureObject* object = target && withDepth ? &objectOf(*target) : nullptr; object && object->depth == 0) {
        glGenRenderbuffers(1, &object->depth);
        later([depth = object->depth, size = target->size()] {
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        });
    }
    targetSize_ = sizeOf(target);
    targetKind_ = target ? 0 : -1;
    later([size = targetSize_] { glViewport(0, 0, size.x, size.y); });
}

bool Device::rendersOnTheProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

int Device::samplesFor(int wanted) {
    if (!samplesOffered_) {
        GLint count = 0;
        // The first query tells how many counts there are, the second fetches them. Neither
        // depends on what is bound, so the queue need not be sent. On a software renderer, 8
        // processors leave mayRaise false and 12 set it; on other renderers it is true.
        glGetInternalformativ(GL_RENDERBUFFER, pictureFormat, GL_NUM_SAMPLE_COUNTS, 1, &count);
        std::vector<GLint> counts(static_cast<std::size_t>(std::max(count, 0)));
        glGetInternalformativ(GL_RENDERBUFFER, pictureFormat, GL_SAMPLES, count, counts.data());
        constexpr int fewestProcessorsToRaise = 10;
        samplesOffered_ = {.counts{counts.begin(), counts.end()},
                           .mayRaise = !rendersOnTheProcessor() || processorsAvailable() >= fewestProcessorsToRaise};
    }
    return samplesGiven(wanted, samplesOffered_->counts, samplesOffered_->mayRaise);
}

void Device::offerFewerSamples() {
    // Called only to fill samplesOffered_, which the next line needs. As it is filled once, later
    // calls keep the changed flag.
    samplesFor(0);
    samplesOffered_->mayRaise = false;
}

void Device::bindSceneBuffer(IVec2 size, int samples) {
    if (!sceneBuffer_ || !sceneBuffer_->fits(size, samples))
        sceneBuffer_.emplace(size, samples, *this);

    // A software renderer takes a frame's time to compile a shader for this. Better in the first menu than while the
    // player waits for it, or at the first pause.
    constexpr int idleFrame = 10;
    // The counter stops at ten, so this happens once. The resolve goes into a one-texel texture
    // that nobody looks at, and comes before the bind below because it binds framebuffers of its
    // own.
    if (scenesBound_ < idleFrame && ++scenesBound_ == idleFrame) {
        const RenderTexture probe(IVec2(1));
        sceneBuffer_->resolveInto(framebufferOf(probe));
    }
    sceneBuffer_->bind();
    targetSize_ = size;
    targetKind_ = samples;
}

void Device::resolveScene(const RenderTexture& target) {
    countFullScreenPass();
    sceneBuffer_.value().resolveInto(framebufferOf(target));
    target.changed();
}

bool Device::windowHasDepth() {
    if (!windowHasDepth_) {
        // The binding read below is the real one only after the held commands have run. It is put
        // back at the end, so that later draws still reach their target.
        commands().sendNow();
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const auto query = [](GLenum name) {
            GLint value = 0;
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, name, &value);
            return value;
        };
        constexpr int fewestBits = 24;
        // Asking the size of a missing depth buffer is an error in the library, so the type is
        // tested first. A buffer of 16 bits counts as none.
        windowHasDepth_ = query(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE &&
                          query(GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) >= fewestBits;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    return *windowHasDepth_;
}

bool Device::readsTarget() {
    if (!readsTarget_) {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        // Set before the loop, whose condition reads the value and ends the search at the first
        // match.
        readsTarget_ = false;
        for (GLuint i = 0; i < GLuint(std::max(count, 0)) && !*readsTarget_; ++i)
            if (const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)))
                readsTarget_ = std::string_view(name) == "GL_EXT_shader_framebuffer_fetch";
    }
    return *readsTarget_;
}

bool Device::resolveSceneIntoWindow() {
    // An untried, empty value does not equal false, so only a known failure turns back here. The
    // first try sends the queue and asks for an error, which costs a wait; later calls rely on the
    // stored answer.
    if (windowTakesResolve_ == false)
        return false;
    countFullScreenPass();
    sceneBuffer_.value().resolveInto(0);
    if (!windowTakesResolve_) {
        commands().sendNow();
        windowTakesResolve_ = glGetError() == GL_NO_ERROR;
    }
    return *windowTakesResolve_;
}

void Device::copy(const RenderTexture& source, const RenderTexture* target) {
    countFullScreenPass();
    // This may bind and clear the source, so it comes before the target is bound. The command then
    // changes only the read binding, and the target stays the one drawn into.
    const GLuint from = framebufferOf(source);
    bindTarget(target);
    later([from, size = source.size()] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
}

void Device::clear(std::optional<Color> color, bool depthToo) {
    if (!color && !depthToo)
        return;
    later([color, depthToo] {
        if (color)
            glClearColor(color->r, color->g, color->b, 1);
        // Clearing depth obeys the depth mask, which an earlier draw may have turned off.
        glDepthMask(GL_TRUE);
        glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthToo ? GL_DEPTH_BUFFER_BIT : 0));
    });
}

void Device::clearToTransparent() {
    later([] {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

Bitmap Device::readPixels(const RenderTexture* target) {
    bindTarget(target);
    // The target's binding and all drawing before it must have run before the pixels are read.
    // Four bytes a pixel leave no padding between rows at the default alignment.
    commands().sendNow();
    Bitmap bitmap(sizeOf(target));
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // Black has no bits in its colour channels, so this leaves the colours as they were read and
    // affects alpha alone.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= Color::black().packed();
    return bitmap;
}

}  // namespace tq::gl
