/*
 * Keeps the screen's sizes and direction, and applies pending changes in the input phase of `run`.
 * That step first turns a screen without a window, then converts a requested size into a scale.
 * Both go through `setDrawableSize`, which derives the render size from the window's pixels and
 * that scale.
 */
#include "platform/system/Display.h"

#include <utility>

namespace tq {
namespace {

float area(IVec2 size) {
    return float(size.x) * float(size.y);
}

bool allows(const AutoRotation& rotation, bool portrait) {
    return portrait ? rotation.toPortrait || rotation.toPortraitUpsideDown
                    : rotation.toLandscapeLeft || rotation.toLandscapeRight;
}

}  // namespace

// Clamping to 1 keeps a request distinct from zero, which means that none is pending.
void Display::setRenderSize(IVec2 size, bool useFullScreen) {
    requestedSize_ = glm::max(size, IVec2(1));
    fullScreen = useFullScreen;
}

ScreenOrientation Display::orientation() const {
    if (orientation_ != ScreenOrientation::AutoRotation)
        return orientation_;
    // The shape of the window stands in for the way a phone is held.
    bool portrait = drawableSize_.y > drawableSize_.x;
    // Flips only when the other shape is allowed; with all four directions off, the window's shape
    // stands.
    if (!allows(autoRotation, portrait) && allows(autoRotation, !portrait))
        portrait = !portrait;
    if (portrait == isPortrait(lastFixed_))
        return lastFixed_;
    return portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Display::setOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    if (orientation != ScreenOrientation::AutoRotation)
        lastFixed_ = orientation;
}

bool Display::needsTurning() const {
    return isPortrait(orientation()) ? drawableSize_.x > drawableSize_.y : drawableSize_.y > drawableSize_.x;
}

void Display::setDrawableSize(IVec2 size) {
    drawableSize_ = glm::max(size, IVec2(1));
    renderSize_ = glm::max(IVec2(glm::round(Vec2(drawableSize_) * renderScale_)), IVec2(1));
}

void Display::setDisplays(std::vector<IVec2> sizes) {
    if (!sizes.empty())
        displays_ = std::move(sizes);
}

void Display::run(Phase phase) {
    if (phase != Phase::Input)
        return;
    if (!hasWindow_ && needsTurning())
        setDrawableSize({drawableSize_.y, drawableSize_.x});
    if (requestedSize_ != IVec2()) {
        // Sizes are rounded at every step of a setting, so the way back may end a few pixels short of the full size.
        constexpr float nearlyFull = 0.99f;
        // Only the area of the request counts: 640x640 in a 1280x720 window gives sqrt(409600 /
        // 921600) = 0.667, and so 853x480. The exchange clears the request, so it is applied once.
        const float scale = std::sqrt(area(std::exchange(requestedSize_, {})) / area(drawableSize_));
        renderScale_ = scale > nearlyFull ? 1 : scale;
        setDrawableSize(drawableSize_);
    }
}

}  // namespace tq
