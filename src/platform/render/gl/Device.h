#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/SceneBuffer.h"
#include "platform/scene/Engine.h"

#include <list>
#include <map>
#include <optional>

namespace tq::gl {

/// A texture's copy on the graphics card.
struct TextureObject : Tracked {
    explicit TextureObject(Device& device);
    ~TextureObject();

    Device& owner;
    GLuint id = 0;
    GLuint framebuffer = 0;  ///< Only once it has been drawn into.
    std::optional<std::pair<FilterMode, bool>> sampling;
};

/// Owns all that a run keeps on the graphics card. Ask for it only while the display has graphics.
class Device : public Service {
public:
    /// Compiles it at the first call.
    const Program& program(const std::string& shader, Variant variant);

    /// Sends whatever of it has changed.
    void bindTexture(const Texture& texture, int unit);
    void release(const TextureObject& object);

    /// Null is the window.
    void bindTarget(const RenderTexture* target);
    static IVec2 sizeOf(const RenderTexture* target);

    /// Sends what is drawn to a buffer with depth and multisampling, until `resolveScene`.
    void bindSceneBuffer(IVec2 size, int samples);
    void resolveScene(const RenderTexture& target);

    /// Saves the way through a texture. It fails, and does nothing, where the window's pixels are of another format.
    bool resolveSceneIntoWindow();

    /// Into a target of the same size. On a software renderer this takes half as long as drawing it.
    void copy(const RenderTexture& source, const RenderTexture* target);

    // These are about the bound target.
    IVec2 targetSize() const { return targetSize_; }
    void clear(Color color, bool depthToo);

    Bitmap readPixels(const RenderTexture* target);

private:
    TextureObject& objectOf(const Texture& texture);
    GLuint framebufferOf(const RenderTexture& target);
    static void upload(const Texture& texture);

    std::map<std::tuple<std::string, Variant>, Program, std::less<>> programs_;
    std::list<TextureObject> textures_;
    std::optional<SceneBuffer> sceneBuffer_;
    IVec2 targetSize_;
    int scenesBound_ = 0;
    bool windowTakesResolve_ = true;
};

inline Device& device() {
    return service<Device>();
}

}  // namespace tq::gl
