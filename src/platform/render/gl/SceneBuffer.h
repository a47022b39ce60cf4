#pragma once

#include "platform/base/Math.h"

#include <GLES3/gl3.h>

#include <array>

namespace tq::gl {

/// Colour and depth, perhaps multisampled, for a camera to draw into before its picture goes to a texture.
class SceneBuffer {
public:
    /// The driver raises `samples` to the nearest count that it has.
    SceneBuffer(IVec2 size, int samples);
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    bool fits(IVec2 size, int samples) const { return size == size_ && samples == samples_; }
    void bind() const;

    /// Into a framebuffer of the same size and format, which the window's may not be.
    void resolveInto(GLuint framebuffer) const;

private:
    IVec2 size_;
    int samples_;
    GLuint framebuffer_ = 0;
    std::array<GLuint, 2> storage_{};
};

}  // namespace tq::gl
