#include "objects/screen/LanterraImageEffect.h"

#include "platform/render/Fingerprint.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"

namespace tq {

REGISTER_COMPONENT(LanterraImageEffect);

void LanterraImageEffect::fields(Fields& f) {
    FIELDS(f, shader, intensity, leastLight);
}

Material& LanterraImageEffect::material() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        material_->shader = shader;
    }
    return *material_;
}

bool LanterraImageEffect::fingerprint(Fingerprint& fingerprint) const {
    fingerprint.add(std::string_view(shader));
    fingerprint.add(spriteLightRT.get());
    fingerprint.add(intensity);
    fingerprint.add(leastLight);
    return true;
}

void LanterraImageEffect::onRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!spriteLightRT) {
        blit(source, destination);
        return;
    }
    Material& combiner = material();
    combiner.setTexture("_LightsTex", spriteLightRT);
    combiner.setNumber("_MultiplicativeFactor", intensity);
    combiner.setColor("_LeastLight", leastLight);
    combiner.setVector("_PictureSize", Vec4(Vec2(source.size()), 0, 0));
    // Where texels meet pixels one to one, smoothing would double the cost of reading them and change nothing.
    if (source.size() == (destination ? destination->size() : display().drawableSize()))
        source.filterMode = FilterMode::Point;
    blit(source, destination, &combiner);
}

}  // namespace tq
