/*
 * Gives a camera a framebuffer to draw into and copies the finished picture to another one. Where
 * multisampled textures are available and more than one sample is asked for, a shader averages the
 * samples; otherwise renderbuffers are used and a blit resolves them. `averaging_` records which
 * way was taken, and both the resolve and the destructor go by it. The constructor calls GL at
 * once, while binding, resolving and deleting go through `later`.
 */
#include "platform/render/gl/SceneBuffer.h"

#include "platform/render/gl/Commands.h"
#include "platform/render/gl/Device.h"

#include <GLES3/gl31.h>

#include <algorithm>

namespace tq::gl {
namespace {

GLint limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// They came with version 3.1.
bool hasMultisampledTextures() {
    // Version 3.0 gives 30 and 3.2 gives 32, so a single comparison covers both numbers.
    return limit(GL_MAJOR_VERSION) * 10 + limit(GL_MINOR_VERSION) >= 31;
}

}  // namespace

// With 4 wanted and 2 and 8 offered, the result is 8, or 2 if raising is not allowed. The offered
// counts may come in any order. If there is none above, the nearest below is taken even when
// raising is allowed.
int samplesGiven(int wanted, std::span<const int> offered, bool mayRaise) {
    if (wanted <= 1)
        return 0;
    int below = 0;
    int above = 0;
    for (const int count : offered) {
        if (count == wanted)
            return count;
        if (count < wanted)
            below = std::max(below, count);
        else if (above == 0 || count < above)
            above = count;
    }
    if (mayRaise && above != 0)
        return above;
    // A single sample is no multisampling, so a best count of 1 becomes 0, as does finding none.
    return below > 1 ? below : 0;
}

SceneBuffer::SceneBuffer(IVec2 size, int samples, Device& device) : size_(size), samples_(samples) {
    // It asks the driver what it gave, and is made only when the picture's size or samples change.
    commands().sendNow();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A software renderer compiles its own resolve afresh in every run, which delayed the first frame by 60 ms. What it
    // compiles for a shader of ours, it keeps on disk.
    if (samples > 1 && hasMultisampledTextures()) {
        // Both attachments must have the same number of samples for the framebuffer to be
        // complete, so the lower of the two limits holds for both.
        const GLsizei count =
            std::min({samples, limit(GL_MAX_COLOR_TEXTURE_SAMPLES), limit(GL_MAX_DEPTH_TEXTURE_SAMPLES)});
        // Depth goes first so that the colour texture is the one still bound for the query below.
        depth_ = attachTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, count);
        color_ = attachTexture(pictureFormat, GL_COLOR_ATTACHMENT0, count);
        GLint given = 0;  // Of the texture bound last.
        glGetTexLevelParameteriv(GL_TEXTURE_2D_MULTISAMPLE, 0, GL_TEXTURE_SAMPLES, &given);
        // The driver may allocate more samples than requested, so the shader's `PASS` is the count
        // it reports.
        averaging_ = &device.program("resolve", {.pass = given});
    } else {
        color_ = attachStorage(pictureFormat, GL_COLOR_ATTACHMENT0);
        depth_ = attachStorage(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
}

SceneBuffer::~SceneBuffer() {
    later([framebuffer = framebuffer_, names = std::array{color_, depth_}, textures = averaging_ != nullptr] {
        glDeleteFramebuffers(1, &framebuffer);
        textures ? glDeleteTextures(2, names.data()) : glDeleteRenderbuffers(2, names.data());
    });
}

GLuint SceneBuffer::attachStorage(GLenum format, GLenum attachment) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // A count of 0 makes ordinary storage with one sample. The attachment goes to whichever
    // framebuffer is bound, which the constructor has seen to.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples_, limit(GL_MAX_SAMPLES)), format, size_.x,
                                     size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

GLuint SceneBuffer::attachTexture(GLenum format, GLenum attachment, GLsizei samples) const {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, size_.x, size_.y, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
    return texture;
}

void SceneBuffer::bind() const {
    later([framebuffer = framebuffer_, size = size_] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    });
}

void SceneBuffer::resolveInto(GLuint framebuffer) const {
    if (!averaging_) {
        later([from = framebuffer_, size = size_, framebuffer] {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
            // Resolving samples by a blit requires equal rectangles, hence the same size on both
            // sides.
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        });
        return;
    }
    // Blending, depth test and culling could each alter or drop the triangle that replaces the
    // picture. They stay disabled afterwards, and the target stays bound.
    later([size = size_, framebuffer] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
            glDisable(capability);
    });
    averaging_->use(Mat4(1), Mat4(1), Vec2(), Vec2());
    later([color = color_] {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    });
}

}  // namespace tq::gl
