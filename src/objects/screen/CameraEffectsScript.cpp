#include "objects/screen/CameraEffectsScript.h"

#include "platform/render/Camera.h"
#include "platform/render/ImagePass.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(CameraEffectsScript);

void CameraEffectsScript::awake() {
    cam = object().get<Camera>();
    cam->onPreRender.connect(*this, &CameraEffectsScript::takeTexture);
    cam->onPostRender.connect(*this, &CameraEffectsScript::returnTexture);
}

void CameraEffectsScript::takeTexture() {
    if (enabled() && std::ranges::any_of(object().findAll<ImagePass>(), &ImagePass::enabled))
        cam->targetTexture = renderTexture = RenderTexture::temporary(cam->pixelSize());
}

void CameraEffectsScript::returnTexture() {
    if (enabled())
        cam->targetTexture = renderTexture = nullptr;
}

}  // namespace tq
