#include "objects/screen/BlurOptimizedScript.h"

#include "platform/render/Camera.h"
#include "platform/render/Fingerprint.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

// The passes of the shader. Each upright one is followed by its sideways twin.
constexpr int downsamplePass = 0;
constexpr int standardPass = 1;
constexpr int sgxPass = 3;

constexpr int mostHalvings = 8;

/// The scene behind the blur is drawn at half size: a quarter of the pixels, which the blur would have averaged
/// anyway. Any smaller, and thin things would flicker through it as they move.
constexpr int sceneHalvings = 1;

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
    lastResult_.reset();
}

bool BlurOptimizedScript::CheckResources() {
    blurMaterial = CheckShaderAndCreateMaterial(blurShader, blurMaterial);
    if (!isSupported)
        ReportAutoDisable();
    return isSupported;
}

int BlurOptimizedScript::halvingsAllowed() const {
    return std::min(downsample, sceneHalvings);
}

bool BlurOptimizedScript::fingerprint(Fingerprint& fingerprint) const {
    fingerprint.add(downsample);
    fingerprint.add(blurSize);
    fingerprint.add(blurIterations);
    fingerprint.add(blurType);
    fingerprint.add(std::string_view(blurShader));
    fingerprint.add(shadeTop);
    fingerprint.add(shadeBottom);
    return true;
}

void BlurOptimizedScript::setSpread(float texels, float shrinkingReach, bool shaded) {
    blurMaterial->setVector("_Parameter", {texels, -texels, shrinkingReach, 0});
    blurMaterial->setColor("_ShadeTop", shaded ? shadeTop : Color::clear());
    blurMaterial->setColor("_ShadeBottom", shaded ? shadeBottom : Color::clear());
}

RenderTexturePtr BlurOptimizedScript::throughPass(const Texture& source, IVec2 size, int pass) const {
    RenderTexturePtr result = RenderTexture::temporary(size);
    blit(source, result.get(), blurMaterial.get(), pass);
    return result;
}

void BlurOptimizedScript::onRenderImage(RenderTexture& source, RenderTexture* destination) {
    lastResult_.reset();
    if (!CheckResources()) {
        blit(source, destination);
        return;
    }

    const float spread = std::ldexp(blurSize, -downsample);
    const IVec2 fullSize = object().get<Camera>().pixelSize();
    const IVec2 workSize = glm::max(fullSize >> downsample, 1);
    const int uprightPass = blurType == BlurType::SgxGauss ? sgxPass : standardPass;

    // Shrinking reads four texels about each one that it makes; they are a texel off where it shrinks by four.
    constexpr float quarterReach = 4;
    source.filterMode = FilterMode::Bilinear;
    setSpread(spread, float(source.size().x) / float(workSize.x) / quarterReach);
    RenderTexturePtr picture = throughPass(source, workSize, downsamplePass);
    for (int round = 0; round < blurIterations; ++round) {
        setSpread(spread + static_cast<float>(round));
        picture = throughPass(*picture, workSize, uprightPass);
        setSpread(spread + static_cast<float>(round), 0, round + 1 == blurIterations);
        picture = throughPass(*picture, workSize, uprightPass + 1);
    }
    blit(*picture, destination);
    lastResult_ = std::move(picture);
}

}  // namespace tq
