#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/SceneBuffer.h"
#include "platform/scene/Engine.h"

#include <array>
#include <list>
#include <map>
#include <optional>

namespace tq::gl {

enum class DepthUse { None, Test, TestAndWrite };

/// What a software renderer compiles a program's code anew for: how it blends and meets depth, what it draws into,
/// and the kinds of texture that it reads.
struct DrawWay {
    static constexpr std::size_t mostTextures = 4;

    Blend blend = Blend::Opaque;
    DepthUse depth = DepthUse::None;
    int target = 0;                                     ///< See `Device::targetKind`.
    std::array<std::uint8_t, mostTextures> textures{};  ///< Each from `kindOf`, in the order of the units.

    static std::uint8_t kindOf(const Texture& texture);
    auto operator<=>(const DrawWay&) const = default;
};

/// A texture's copy on the graphics card.
struct TextureObject : Tracked {
    explicit TextureObject(Device& device);
    ~TextureObject();

    Device& owner;
    GLuint id = 0;
    GLuint framebuffer = 0;  ///< Only once it has been drawn into.
    GLuint depth = 0;        ///< Only once it has been drawn into with depth.
    std::optional<std::pair<FilterMode, bool>> sampling;
};

/// Owns all that a run keeps on the graphics card. Ask for it only while the display has graphics.
class Device : public Service {
public:
    Device();

    /// Compiles it at the first call.
    const Program& program(const std::string& shader, Variant variant);

    /// Whether a variant of the shader that has been compiled reads the game's time; true while none has been.
    bool readsTime(const std::string& shader) const;

    /// The program to draw in this way: the given one, unless each way is to have its own.
    const Program& programFor(const Program& program, const DrawWay& way);

    /// The software renderer keeps the code that it compiles on disk for later runs, under a name that also depends on
    /// what the same program compiled before. A program that has compiled nothing yet looks for its code under the
    /// same names in every run. So the shader warm-up draws each way with a program of its own, and leaves code under
    /// the names that the game then looks for; as long as it finds its code ready, the game compiles nothing.
    void setProgramForEachWay(bool separate) { programForEachWay_ = separate; }

    /// Sends whatever of it has changed.
    void bindTexture(const Texture& texture, int unit);
    void release(const TextureObject& object);

    /// Null is the window. A texture drawn into `withDepth` keeps depth of its own from then on.
    void bindTarget(const RenderTexture* target, bool withDepth = false);
    static IVec2 sizeOf(const RenderTexture* target);

    /// Mesa's software renderer, which fills pixels on the processor's cores.
    static bool rendersOnTheProcessor();

    /// The samples a pixel to draw with when the player asks for `wanted` (0, 2, 4 or 8); 0 for one. The software
    /// renderer offers only one or four, and four instead of two make a frame 2.6 times as costly. With fewer than ten
    /// processors to fill them, that would halve the frame rate, so two become one there.
    int samplesFor(int wanted);

    /// From now on, as with fewer than ten processors: two samples become one, with the edges of shapes smoothed.
    void offerFewerSamples();

    /// Sends what is drawn to a buffer with depth and multisampling, until `resolveScene`. `samples` is from
    /// `samplesFor`.
    void bindSceneBuffer(IVec2 size, int samples);
    void resolveScene(const RenderTexture& target);

    /// Whether what is drawn into the window can hide by depth.
    bool windowHasDepth();

    /// Whether a shader may read what its target holds, for `Blend::InShader`.
    bool readsTarget();

    /// Saves the way through a texture. It fails, and does nothing, where the window's pixels are of another format.
    bool resolveSceneIntoWindow();

    /// Into a target of the same size. On a software renderer this takes half as long as drawing it.
    void copy(const RenderTexture& source, const RenderTexture* target);

    // These are about the bound target.
    IVec2 targetSize() const { return targetSize_; }
    /// The scene buffer's samples; 0 for a texture and -1 for the window.
    int targetKind() const { return targetKind_; }

    /// Counts each resolve and copy of a whole picture; the number since the last call.
    int takeFullScreenPasses() { return std::exchange(fullScreenPasses_, 0); }
    void countFullScreenPass() { ++fullScreenPasses_; }
    /// Each that is given.
    void clear(std::optional<Color> color, bool depthToo);
    /// Without depth: a picture to lay over others.
    void clearToTransparent();

    Bitmap readPixels(const RenderTexture* target);

private:
    TextureObject& objectOf(const Texture& texture);
    GLuint framebufferOf(const RenderTexture& target);
    static void upload(const Texture& texture);

    std::map<std::tuple<std::string, Variant>, Program, std::less<>> programs_;
    std::list<Program> twins_;
    std::map<const Program*, std::map<DrawWay, const Program*>> ways_;
    std::list<TextureObject> textures_;
    std::optional<SceneBuffer> sceneBuffer_;
    struct SamplesOffered {
        std::vector<int> counts;
        bool mayRaise = true;
    };
    std::optional<SamplesOffered> samplesOffered_;
    std::optional<bool> windowHasDepth_;
    std::optional<bool> readsTarget_;
    std::optional<bool> windowTakesResolve_;  ///< Known once it has been tried.
    IVec2 targetSize_;
    int targetKind_ = -1;
    int fullScreenPasses_ = 0;
    bool programForEachWay_ = false;
    int scenesBound_ = 0;
};

inline Device& device() {
    return service<Device>();
}

}  // namespace tq::gl
