#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RocketScript;

/// The needle of a pressure gauge. It swings further, and trembles more, with each engine. Angles are degrees.
class SteamArrowScript : public Component {
public:
    Ref<RocketScript> rocketScript;
    float LeftAngleLimit = 110;    ///< At rest.
    float RightAngleLimit = -110;  ///< With both engines.
    float AngleChangeSpeedPerSecond = 5;
    float WobbleNoiseFrequency = 9;
    float MinWobble = 4;
    float MaxWobble = 22;

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;

    float currentAngle_ = 0;
};

}  // namespace tq
