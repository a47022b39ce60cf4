#pragma once

#include "platform/scene/Component.h"

namespace tq {

class BlurOptimizedScript;
class Image;

/// Lays the gradient of the `Image` on its object, a shade over the whole screen, on the blurred picture behind the
/// menus where the main camera blurs it: as a layer of its own over the whole screen, it cost a software renderer more
/// than the menu in front of it. Without the blur, the image is painted as it is. It follows the image's opacity with a
/// frame's delay, as of the last layout.
class BlurShade final : public Component {
public:
    void lateUpdate() override;

private:
    void onDisable() override;
    void release();

    Ref<BlurOptimizedScript> blur_;  ///< That shades, if any.
};

}  // namespace tq
