/*
 * Lends the camera a temporary texture between its onPreRender and onPostRender signals, whenever
 * this component and at least one pass on the object that cannot paint over the picture are
 * enabled.
 */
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
    std::vector<ImagePass*> passes = object().findAll<ImagePass>();
    std::erase_if(passes, [](const ImagePass* pass) { return !pass->enabled(); });
    // Each halving shifts the size by one bit, so 1920 by 1080 becomes 960 by 540; the floor of 1
    // keeps a tiny view from losing a side.
    if (enabled() && std::ranges::any_of(passes, [](const ImagePass* pass) { return !pass->paintsOver(); }))
        cam->targetTexture = renderTexture =
            RenderTexture::temporary(glm::max(cam->pixelSize() >> halvingsFor(passes), 1));
}

void CameraEffectsScript::returnTexture() {
    if (enabled())
        cam->targetTexture = renderTexture = nullptr;
}

}  // namespace tq
