/*
 * Hands the colours of a full-screen image to the blur on the main camera and hides the image
 * meanwhile, so that the shade is not drawn twice. Without a usable blur the image draws itself.
 */
#include "objects/screen/BlurShade.h"

#include "objects/screen/BlurOptimizedScript.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"
#include "platform/ui/graphics/Image.h"

namespace tq {

namespace {

/// As a gradient from its top down.
bool coversTheScreen(const Image& image) {
    const Rect screen{Vec2(0), display().renderSize()};
    const Rect covered = image.inset.shrink(image.rectTransform().screenRect());
    // The blur shades the whole picture from top to bottom and draws no icon, so any other image
    // has to be drawn as usual.
    return !image.icon && image.gradientAngle == -90 && intersection(covered, screen) == screen;
}

}  // namespace

REGISTER_COMPONENT(BlurShade);

void BlurShade::lateUpdate() {
    Image& image = object().get<Image>();
    const Camera* camera = Camera::main();
    BlurOptimizedScript* blur = camera ? camera->object().find<BlurOptimizedScript>() : nullptr;
    if (!blur || !blur->isActiveAndEnabled() || !blur->isSupported || !coversTheScreen(image))
        blur = nullptr;
    // A blur that is no longer used, or has been replaced, must lose its colours, or it would stay
    // shaded.
    if (blur != blur_.get())
        release();
    image.setEnabled(!blur);
    if (!blur)
        return;
    blur_ = blur;
    // The hidden image no longer applies the fading that it inherits, so it is multiplied in here:
    // a colour alpha of 0.8 under 0.5 gives 0.4.
    const float alpha = image.rectTransform().isShown() ? image.rectTransform().inherited().alpha : 0;
    const Color top = image.color;
    const Color bottom = image.gradientTo.value_or(top);
    blur->shadeTop = top.withAlpha(top.a * alpha);
    blur->shadeBottom = bottom.withAlpha(bottom.a * alpha);
}

void BlurShade::onDisable() {
    release();
    if (Image* image = object().find<Image>())
        image->setEnabled(true);
}

void BlurShade::release() {
    if (blur_) {
        blur_->shadeTop = Color::clear();
        blur_->shadeBottom = Color::clear();
    }
    blur_ = nullptr;
}

}  // namespace tq
