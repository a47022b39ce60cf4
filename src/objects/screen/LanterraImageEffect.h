#pragma once

#include "platform/render/ImagePass.h"

namespace tq {

/// Multiplies the camera's picture by the light that `Lanterra` has drawn.
class LanterraImageEffect : public ImagePass {
public:
    std::string shader = "sprite-lights";
    RenderTexturePtr spriteLightRT;  ///< Without it the picture passes unchanged.
    float intensity = 1;
    Color leastLight = Color::black();  ///< What even the darkest place gets.

    /// From the first use until the pass is disabled.
    Material& material();

    void onRenderImage(RenderTexture& source, RenderTexture* destination) override;
    int halvingsAllowed() const override { return anyHalvings; }
    bool fingerprint(Fingerprint& fingerprint) const override;
    /// Where the driver allows it, the light is worked into the picture where it was drawn.
    bool paintsOver() const override { return spriteLightRT && targetsCanBeRead(); }
    void paintOver(RenderTexture* target) override;
    void fields(Fields& f) override;

private:
    void onDisable() override { material_.reset(); }
    /// Ready for a picture of this size.
    Material& combiner(IVec2 pictureSize);

    MaterialPtr material_;
};

}  // namespace tq
