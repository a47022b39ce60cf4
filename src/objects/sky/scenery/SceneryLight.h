#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Tells the scenery's shader about the sky on its object: the global colours "_SkyTop" and "_SkyHorizon", into which
/// distant things fade, and in the red of "_LightSide" whether the light comes from the left (-1) or the right (1).
class SceneryLight : public Component {
private:
    void lateUpdate() override;
};

}  // namespace tq
