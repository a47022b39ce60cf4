#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Display.h"

namespace tq {

// PENDING(menus): only what the game core needs of it.
class SettingsPanelScript : public Component {
public:
    static void CheckResolutionAfterOrientationChange(ScreenOrientation /*oldOrientation*/) {}
};

}  // namespace tq
