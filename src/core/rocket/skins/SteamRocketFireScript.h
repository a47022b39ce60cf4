#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RocketScript;

/// Stokes the particle system on its object: its particles start faster and larger with each engine.
class SteamRocketFireScript : public Component {
public:
    Ref<RocketScript> rocketScript;
    float StartSpeedMin0Engines = 0, StartSpeedMax0Engines = 0, StartSizeMin0Engine = 0, StartSizeMax0Engine = 0;
    float StartSpeedMin1Engines = 0, StartSpeedMax1Engines = 0, StartSizeMin1Engine = 0, StartSizeMax1Engine = 0;
    float StartSpeedMin2Engines = 0, StartSpeedMax2Engines = 0, StartSizeMin2Engine = 0, StartSizeMax2Engine = 0;

    void fields(Fields& f) override;

private:
    void update() override;

    int prevEnginesActive_ = -1;
};

}  // namespace tq
