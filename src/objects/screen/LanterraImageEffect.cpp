/*
 * Lights the camera's picture in one of two ways: onRenderImage copies it from a source to a
 * destination, and paintOver reworks the target in place. Both take their material from combiner.
 */
#include "objects/screen/LanterraImageEffect.h"

#include "platform/render/Fingerprint.h"
#include "platform/scene/Fields.h"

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

// Counts what combiner hands to the shader, apart from the picture's size. An input added there
// has to be added here as well, or a change of it would go unnoticed.
bool LanterraImageEffect::fingerprint(Fingerprint& fingerprint) const {
    fingerprint.add(std::string_view(shader));
    fingerprint.add(spriteLightRT.get());
    fingerprint.add(intensity);
    fingerprint.add(leastLight);
    return true;
}

// The material outlives the frame, while the texture and the settings may change in between, so
// they are set anew on each call.
Material& LanterraImageEffect::combiner(IVec2 pictureSize) {
    Material& combiner = material();
    combiner.setTexture("_LightsTex", spriteLightRT);
    combiner.setNumber("_MultiplicativeFactor", intensity);
    combiner.setColor("_LeastLight", leastLight);
    combiner.setVector("_PictureSize", Vec4(Vec2(pictureSize), 0, 0));
    return combiner;
}

void LanterraImageEffect::onRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!spriteLightRT) {
        blit(source, destination);
        return;
    }
    // Where texels meet pixels one to one, smoothing would double the cost of reading them and change nothing.
    if (source.size() == sizeOf(destination))
        source.filterMode = FilterMode::Point;
    blit(source, destination, &combiner(source.size()));
}

void LanterraImageEffect::paintOver(RenderTexture* target) {
    Material& lit = combiner(sizeOf(target));
    lit.blend = Blend::InShader;
    rework(target, lit);
}

}  // namespace tq
