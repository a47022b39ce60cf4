/*
 * Runs a second camera beside the main one and has it draw the light layers into a texture, which
 * the image effect on the main camera's object works into the picture. Enabling readies the effect
 * and the camera before the texture, since setTexture hands the texture to both. From then on,
 * followMainCamera runs before the lights are drawn: it copies the projection and rebuilds the
 * texture when the main camera's size or the multiplier has changed. Disabling takes the texture
 * from both again.
 */
#include "objects/screen/Lanterra.h"

#include "objects/screen/LanterraImageEffect.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// Makes the lights ready before the main camera needs them.
constexpr float depthBeforeMainCamera = 10;
constexpr float largestMultiplier = 2;

template <class T>
T& findOrAdd(SceneObject& object) {
    T* existing = object.find<T>();
    return existing ? *existing : object.add<T>();
}

}  // namespace

REGISTER_COMPONENT(Lanterra);

void Lanterra::fields(Fields& f) {
    FIELDS(f, mainCamera, lightLayer, rtFormat, rtTextureDepth, rtFilterMode, rtSizeMultiplier,
           updateTextureNotMoreOftenThan);
    if (rtSizeMultiplier < 0 || rtSizeMultiplier > largestMultiplier)
        fail("rtSizeMultiplier must be from 0 to {}", largestMultiplier);
}

void Lanterra::onEnable() {
    if (!mainCamera)
        mainCamera = Camera::main();
    imageEffect_ = findOrAdd<LanterraImageEffect>(mainCamera->object());
    prepareCamera();
    updateTexture(true);
    object().setLocalPosition(Vec3());
}

void Lanterra::onDisable() {
    setTexture(nullptr);
}

void Lanterra::prepareCamera() {
    // Enabling the component again must not connect onPreRender a second time.
    if (spriteLightCamera_)
        return;
    Camera& lights = findOrAdd<Camera>(object());
    spriteLightCamera_ = lights;
    // The copy comes first, as the settings below replace part of what it brings.
    lights.copyFrom(*mainCamera);
    lights.cullingMask = lightLayer;
    lights.clears = true;
    lights.allowAntialiasing = false;
    lights.targetTexture = nullptr;
    lights.depth = mainCamera->depth - depthBeforeMainCamera;
    lights.onPreRender.connect(*this, &Lanterra::followMainCamera);
    // The lights reach the picture through the texture alone; left in this mask, they would be
    // drawn into it as objects too.
    mainCamera->cullingMask.bits &= ~lightLayer.bits;
}

void Lanterra::setTexture(const RenderTexturePtr& texture) {
    if (spriteLightCamera_)
        spriteLightCamera_->targetTexture = texture;
    if (imageEffect_)
        imageEffect_->spriteLightRT = texture;
}

void Lanterra::updateTexture(bool forceRefresh) {
    lastTimeTextureUpdated_ = Time::realTime();
    if (!spriteLightCamera_ || (!forceRefresh && spriteLightCamera_->targetTexture))
        return;
    if (rtFormat != LanterraRenderTextureFormat::Default && rtFormat != LanterraRenderTextureFormat::ARGB32)
        logWarning("Invalid texture format for this system. Defaulting to RenderTextureFormat.Default");

    builtForSize_ = mainCamera->pixelSize();
    builtForMultiplier_ = rtSizeMultiplier;
    const auto texture = std::make_shared<RenderTexture>(CalcRTWidth());
    texture->filterMode = rtFilterMode;
    setTexture(texture);
}

// At a multiplier of 0.5, 1920 by 1080 gives 960 by 540. If either side rounds to 0, as it does at
// a multiplier of 0, the result is a square with the main camera's width as its side.
IVec2 Lanterra::CalcRTWidth() const {
    const IVec2 full = mainCamera->pixelSize();
    const Vec2 scaled = Vec2(full) * rtSizeMultiplier;
    if (const IVec2 size(roundToInt(scaled.x), roundToInt(scaled.y)); size.x != 0 && size.y != 0)
        return size;
    logWarning("RT height or width rounded to 0. Defaulting to the camera pixelWidth");
    return IVec2(full.x);
}

void Lanterra::followMainCamera() {
    if (!enabled())
        return;
    spriteLightCamera_->orthographic = mainCamera->orthographic;
    spriteLightCamera_->orthographicSize = mainCamera->orthographicSize;

    // A change that comes too soon after the last build is put off, not lost: the size and
    // multiplier built for still differ, so a later frame finds the change again.
    const bool builtLately =
        lastTimeTextureUpdated_ > 0 && Time::realTime() - lastTimeTextureUpdated_ < updateTextureNotMoreOftenThan;
    if (!builtLately && (mainCamera->pixelSize() != builtForSize_ || rtSizeMultiplier != builtForMultiplier_))
        updateTexture(true);
}

}  // namespace tq
