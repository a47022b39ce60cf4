#include "platform/render/ImagePass.h"

#include "platform/base/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Batcher.h"
#include "platform/system/Display.h"

namespace tq {

void blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) {
    if (!display().hasGraphics())
        return;
    if (const auto* picture = dynamic_cast<const RenderTexture*>(&source); picture && !material) {
        gl::device().copy(*picture, destination);
        return;
    }

    Material opaque = material ? *material : Material();
    opaque.blend = Blend::Opaque;

    gl::device().bindTarget(destination);
    gl::Batcher& batcher = gl::batcher();
    batcher.begin(Mat4(1), pass);
    batcher.mesh(*quadMesh(), glm::scale(Mat4(1), Vec3(2)), {&opaque, &source, Color::white()});
    batcher.end();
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
