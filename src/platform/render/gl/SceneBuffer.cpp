#include "platform/render/gl/SceneBuffer.h"

namespace tq::gl {

SceneBuffer::SceneBuffer(IVec2 size, int samples) : size_(size), samples_(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, storage_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);

    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(storage_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

SceneBuffer::~SceneBuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, storage_.data());
}

void SceneBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void SceneBuffer::resolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tq::gl
