#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

class Fingerprint;

/// Reworks the picture of the camera on its object. The enabled passes run in component order, each getting the
/// result of the one before.
class ImagePass : public Component {
public:
    /// Must fill `destination`, usually by `blit`. For the last pass that is the camera's target: null for the screen.
    virtual void onRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

    /// How many times the camera may halve each side of its picture for the passes. A pass that blurs the picture
    /// spares the drawing of pixels that nobody would see; one that works pixel by pixel takes whatever comes.
    virtual int halvingsAllowed() const { return 0; }
    static constexpr int anyHalvings = 8;

    /// Adds what its result depends on besides its source. False for a pass that must run in every frame, such as
    /// one that records them.
    virtual bool fingerprint(Fingerprint& /*fingerprint*/) const { return false; }

    /// Whether the scene behind it mostly stands still, as behind a menu. Then the cameras work out, at a small cost
    /// in each frame, whether they draw what they drew before, and show again what they made of it; see
    /// `RenderSystem`.
    virtual bool mostlyStill() const { return false; }

    /// What its last run stretched over its destination, to be shown so again while the scene stands still; null
    /// where it keeps nothing.
    virtual const Texture* lastResult() const { return nullptr; }

    /// Whether the pass, for now, reworks the picture where it was drawn, by `paintOver` and not by `onRenderImage`.
    /// Where every pass does, the camera draws straight into its target: reading a picture as a texture costs a
    /// software renderer far more than reading the target where it paints.
    virtual bool paintsOver() const { return false; }
    /// `target` is null for the screen.
    virtual void paintOver(RenderTexture* /*target*/) {}
};

/// How often every one of the passes lets the camera halve its picture, if one of them asks for it.
int halvingsFor(std::span<ImagePass* const> passes);

/// Stretches `source` over all of `destination`, or over the screen when that is null. A material's shader gets the
/// source as "_MainTex", and is compiled with `PASS` defined as `pass`. Does nothing where nothing can be drawn.
void blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr, int pass = 0);

/// Covers all of `target`, or the screen when that is null, with a material whose blend is `Blend::InShader`.
void rework(RenderTexture* target, const Material& material, int pass = 0);

/// Whether a shader may read what its target holds (`Blend::InShader`).
bool targetsCanBeRead();

/// In pixels.
IVec2 sizeOf(const RenderTexture* target);

/// Whether "shaders/NAME.glsl" exists and, as far as can be told without a window, compiles.
bool isShaderUsable(std::string_view name);

}  // namespace tq
