#include "objects/screen/BlurOptimizedScript.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

// The passes of the shader. Each upright one is followed by its sideways twin.
constexpr int downsamplePass = 0;
constexpr int standardPass = 1;
constexpr int sgxPass = 3;

constexpr int mostHalvings = 8;

}  // namespace

REGISTER_COMPONENT(BlurOptimizedScript);

void BlurOptimizedScript::fields(Fields& f) {
    FIELDS(f, downsample, blurSize, blurIterations, blurType, blurShader);
    if (downsample < 0 || downsample > mostHalvings)
        fail("downsample must be from 0 to {}", mostHalvings);
}

// Nobody can see a jagged edge through the blur, and doing without multisampling more than pays for it.
void BlurOptimizedScript::onEnable() {
    cameraWasAntialiased_ = std::exchange(object().get<Camera>().allowAntialiasing, false);
}

void BlurOptimizedScript::onDisable() {
    object().get<Camera>().allowAntialiasing = cameraWasAntialiased_;
    blurMaterial.reset();
}

bool BlurOptimizedScript::CheckResources() {
    blurMaterial = CheckShaderAndCreateMaterial(blurShader, blurMaterial);
    if (!isSupported)
        ReportAutoDisable();
    return isSupported;
}

void BlurOptimizedScript::setSpread(float texels) {
    blurMaterial->setVector("_Parameter", {texels, -texels, 0, 0});
}

RenderTexturePtr BlurOptimizedScript::throughPass(const Texture& source, IVec2 size, int pass) const {
    RenderTexturePtr result = RenderTexture::temporary(size);
    blit(source, result.get(), blurMaterial.get(), pass);
    return result;
}

void BlurOptimizedScript::onRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!CheckResources()) {
        blit(source, destination);
        return;
    }

    const float spread = std::ldexp(blurSize, -downsample);
    const IVec2 workSize = source.size() >> downsample;
    const int uprightPass = blurType == BlurType::SgxGauss ? sgxPass : standardPass;

    source.filterMode = FilterMode::Bilinear;
    setSpread(spread);
    RenderTexturePtr picture = throughPass(source, workSize, downsamplePass);
    for (int round = 0; round < blurIterations; ++round) {
        setSpread(spread + static_cast<float>(round));
        picture = throughPass(*picture, workSize, uprightPass);
        picture = throughPass(*picture, workSize, uprightPass + 1);
    }
    blit(*picture, destination);
}

}  // namespace tq
