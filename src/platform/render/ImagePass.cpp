#include "platform/render/ImagePass.h"

#include "platform/base/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Batcher.h"
#include "platform/system/Display.h"

namespace tq {
namespace {

void cover(RenderTexture* target, const Material& material, const Texture* source, int pass) {
    gl::device().countFullScreenPass();
    gl::device().bindTarget(target);
    gl::Batcher& batcher = gl::batcher();
    batcher.begin(Mat4(1), pass);
    batcher.mesh(*quadMesh(), glm::scale(Mat4(1), Vec3(2)), {&material, source, Color::white()});
    batcher.end();
}

}  // namespace

void blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) {
    if (!display().hasGraphics())
        return;
    // A copy of the same size is quicker than drawing it. But a software renderer would compile its own shader for one
    // that stretches afresh in every run, which stalled the first pause by up to 80 ms; it keeps what it compiles for
    // ours.
    const auto* picture = dynamic_cast<const RenderTexture*>(&source);
    if (picture && !material && picture->size() == gl::device().sizeOf(destination)) {
        gl::device().copy(*picture, destination);
        return;
    }

    Material opaque = material ? *material : Material();
    opaque.blend = Blend::Opaque;
    cover(destination, opaque, &source, pass);
}

void rework(RenderTexture* target, const Material& material, int pass) {
    if (display().hasGraphics() && material.blend == Blend::InShader && targetsCanBeRead())
        cover(target, material, nullptr, pass);
}

bool targetsCanBeRead() {
    return display().hasGraphics() && gl::device().readsTarget();
}

IVec2 sizeOf(const RenderTexture* target) {
    return display().hasGraphics() ? gl::device().sizeOf(target) : (target ? target->size() : display().drawableSize());
}

int halvingsFor(std::span<ImagePass* const> passes) {
    int halvings = ImagePass::anyHalvings;
    for (const ImagePass* pass : passes)
        halvings = std::min(halvings, pass->halvingsAllowed());
    return halvings == ImagePass::anyHalvings ? 0 : halvings;
}

bool isShaderUsable(std::string_view name) {
    if (!display().hasGraphics())
        return assets::find(fmt::format("shaders/{}.glsl", name)).has_value();
    try {
        gl::device().program(std::string(name), {.textured = true});
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace tq
