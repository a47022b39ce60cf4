#pragma once

#include "objects/screen/PostEffectsBaseScript.h"

namespace tq {

enum class BlurType {
    StandardGauss,
    SgxGauss  ///< Fewer texture reads, for weak graphics chips.
};

/// The blur behind the menus: a Gaussian one, repeated on a smaller copy of the picture.
class BlurOptimizedScript : public PostEffectsBaseScript {
public:
    int downsample = 1;  ///< How often the picture's size is halved.
    float blurSize = 3;  ///< The spread of the first round, in pixels of the full picture.
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    std::string blurShader = "blur";
    MaterialPtr blurMaterial;  ///< From the first use until the pass is disabled.

    /// Laid over the blurred picture from its top down, in its last round, as a menu darkens its backdrop
    /// (`BlurShade`): a layer of its own over the whole screen would cost a software renderer far more.
    Color shadeTop = Color::clear();
    Color shadeBottom = Color::clear();

    bool CheckResources() override;
    void onRenderImage(RenderTexture& source, RenderTexture* destination) override;
    int halvingsAllowed() const override;
    bool fingerprint(Fingerprint& fingerprint) const override;
    bool mostlyStill() const override { return true; }
    const Texture* lastResult() const override { return lastResult_.get(); }
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;

    void setSpread(float texels, float shrinkingReach = 0, bool shaded = false);
    RenderTexturePtr throughPass(const Texture& source, IVec2 size, int pass) const;

    bool cameraWasAntialiased_ = true;
    RenderTexturePtr lastResult_;  ///< At the size that it works at.
};

}  // namespace tq
