#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Drifts a decoration from side to side about its parent, bobbing and tilting as it goes.
class SineWaveMovementScript : public Component {
public:
    enum class StartPos { Right, Left, RandomMiddle };

    StartPos startPos = StartPos::Right;
    float amplitudeX = 40;
    float amplitudeY = 0.4f;
    float omegaX = 0.06f;  ///< Radians a second; above 0.
    float omegaY = 1;
    float index = 0;  ///< Seconds along the way.

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    void place();
    float tilt() const;

    float startY_ = 0;
};

}  // namespace tq
