#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"

#include <functional>
#include <vector>

namespace tq {

class Camera;
class ImagePass;
class Painter;
struct VisibleRenderer;
class Renderer;
class TrailRenderer;

/// What went into the last frame that was drawn.
struct DrawStatistics {
    int renderers = 0;
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;          ///< Sent with the draw calls.
    int fullScreenPasses = 0;  ///< Resolves and copies of a whole picture, and image passes.
    double pixels = 0;         ///< Covered by what was drawn, before the depth test; a guess where a shader moves them.

    DrawStatistics& operator+=(const DrawStatistics& more);
};

/// Draws the cameras and then the overlays into the window, in `Phase::Draw` of the frames that the display wants.
class RenderSystem : public Service {
public:
    /// `overlay` paints after all cameras and image passes, for the rest of the run, in screen pixels (those of the
    /// render size, from the lower left). It is drawn at the window's full sharpness but without multisampling:
    /// give slanted and round edges a fringe that fades to transparent, or take them from a texture.
    void addOverlay(std::function<void(Painter&)> overlay) { overlays_.push_back(std::move(overlay)); }

    /// For an overlay while it paints: paints into `target`, cleared to transparent, what `paint` paints over `view`, a
    /// rectangle of the overlays' coordinates, and goes back to the window. The picture keeps its colours multiplied by
    /// their alpha, as they are blended.
    void paintInto(RenderTexture& target, const Rect& view, const std::function<void(Painter&)>& paint);

    /// Draws the scene as it stands, whether or not this frame is to be drawn, and returns the window's picture.
    /// Throws where nothing can be drawn.
    Bitmap captureFrame();

    /// The samples a pixel that the scene is drawn with when `wanted` are asked for; 0 for one. Without graphics,
    /// `wanted`.
    static int samplesDrawnFor(int wanted);

    /// Whether, drawn with one sample a pixel, the scene's shapes have their edges smoothed (see `Fringes`): when any
    /// antialiasing is asked for.
    static bool smoothsEdgesFor(int wanted) { return wanted > 0 && samplesDrawnFor(wanted) == 0; }

    const DrawStatistics& statistics() const { return statistics_; }

    /// The enabled ones.
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void run(Phase phase) override;

private:
    friend class Camera;
    friend class Renderer;
    friend class TrailRenderer;

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void drawFrame();
    void drawCamera(Camera& camera);

    /// Of everything that the camera would draw this frame and that its passes would do with it; none where what it
    /// draws cannot be kept: on the screen, or over a target that it does not clear.
    std::optional<std::uint64_t> fingerprintOf(Camera& camera, std::span<ImagePass* const> passes,
                                               std::span<const VisibleRenderer> order, int halvings) const;

    /// Returns the texture that holds the picture; null when it went straight to the window.
    RenderTexturePtr drawScene(const Camera& camera, std::span<const VisibleRenderer> order, bool needsTexture,
                               int halvings);
    void drawOverlays();

    std::vector<Renderer*> renderers_;
    std::vector<TrailRenderer*> trails_;
    std::vector<Camera*> cameras_;
    std::vector<std::function<void(Painter&)>> overlays_;
    Mat4 overlayView_{1};
    DrawStatistics statistics_;
    bool keeping_ = false;  ///< In this frame: see `ImagePass::mostlyStill`.
    std::uint64_t renderersCreated_ = 0;
};

inline RenderSystem& renderSystem() {
    return service<RenderSystem>();
}

}  // namespace tq
