#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldText.h"

namespace tq {

class Camera;
class LanterraImageEffect;

/// Only `ARGB32` and `Default`, which are the same, can be drawn into; the others fall back to them with a warning.
enum class LanterraRenderTextureFormat {
    ARGB32 = 0,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGBFloat = 11
};

/// The least depth buffer that is asked for. Every value is met: a camera takes one by itself when it sees a solid.
enum class RenderTextureDepth { None = 0, _16Bit = 16, _24Bit = 24 };

/// The light camera, on a child of the main one. It draws the light layers into the texture by which
/// `LanterraImageEffect` multiplies the scene.
class Lanterra : public Component {
public:
    Ref<Camera> mainCamera;  ///< The scene's main camera when unset.
    LayerMask lightLayer;
    LanterraRenderTextureFormat rtFormat = LanterraRenderTextureFormat::Default;
    RenderTextureDepth rtTextureDepth = RenderTextureDepth::None;
    FilterMode rtFilterMode = FilterMode::Bilinear;
    float rtSizeMultiplier = 1;                  ///< Of the main camera's pixel size.
    float updateTextureNotMoreOftenThan = 0.5f;  ///< Real seconds.

    /// The first call makes the camera on this object a twin of the main one that sees only the lights.
    void prepareCamera();

    /// Without `forceRefresh`, a texture that exists is kept.
    void updateTexture(bool forceRefresh);
    IVec2 CalcRTWidth() const;

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;

    void followMainCamera();
    void setTexture(const RenderTexturePtr& texture);

    Ref<Camera> spriteLightCamera_;
    Ref<LanterraImageEffect> imageEffect_;
    IVec2 builtForSize_;  ///< The main camera's, in pixels.
    float builtForMultiplier_ = 0;
    float lastTimeTextureUpdated_ = -1;
};

}  // namespace tq
