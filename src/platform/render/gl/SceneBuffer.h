#pragma once

#include "platform/base/Math.h"

#include <GLES3/gl3.h>

#include <span>

namespace tq::gl {

class Device;
class Program;

/// Of all that is drawn into. Its alpha means nothing, as a window's: only the colour is read and blended onto. A
/// software renderer fills and reads four bytes a pixel faster than three, by a tenth of a frame in the dark world.
constexpr GLenum pictureFormat = GL_RGBA8;

/// Of the counts of samples a pixel that the driver offers, the one to draw with when `wanted` are asked for; 0 for
/// one. A count that it lacks is raised to the next that it has, unless `mayRaise` is false; then it is lowered.
int samplesGiven(int wanted, std::span<const int> offered, bool mayRaise);

/// Colour and depth, perhaps multisampled, for a camera to draw into before its picture goes to a texture.
class SceneBuffer {
public:
    /// `samples` is a count that the driver offers, from `samplesGiven`. The device gives the shader that averages
    /// them.
    SceneBuffer(IVec2 size, int samples, Device& device);
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    bool fits(IVec2 size, int samples) const { return size == size_ && samples == samples_; }
    void bind() const;

    /// Into a framebuffer of the same size. Unless the samples are averaged by a shader, it must also be of the same
    /// format, which the window's may not be.
    void resolveInto(GLuint framebuffer) const;

private:
    GLuint attachStorage(GLenum format, GLenum attachment) const;
    GLuint attachTexture(GLenum format, GLenum attachment, GLsizei samples) const;

    IVec2 size_;
    int samples_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    /// Where the samples are kept in textures, rather than in storage that only the driver can resolve.
    const Program* averaging_ = nullptr;
};

}  // namespace tq::gl
