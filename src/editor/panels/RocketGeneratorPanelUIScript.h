#pragma once

#include "editor/objects/LevelEditorRocketGenerator.h"

namespace tq {

// PENDING(editor): only what the map needs of it.
class RocketGeneratorPanelUIScript : public Component, public RocketGeneratorSettings {
public:
    bool randomizeInitialProgress = false;
    IVec2 overallRocketLimitLimits;
    Vec2 activationDistanceLimits;

    bool IsActivationDistanceMaxed() const { return activationDistance >= activationDistanceLimits.y; }
    bool IsOverallRocketLimitMaxed() const { return overallRocketLimit >= overallRocketLimitLimits.y; }
};

}  // namespace tq
