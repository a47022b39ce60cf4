#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Shows the frame rate on the text of its object.
class HUDFPS : public Component {
public:
    float updateInterval = 0.5f;  ///< Real seconds between readouts.

    /// Counts one frame of this length; one of no length is left out.
    void UpdateMethod(float timeDelta);
    void fields(Fields& f) override;

private:
    void onEnable() override { timeleft_ = updateInterval; }
    void update() override { UpdateMethod(Time::realDeltaTime()); }

    float accum_ = 0;
    float frames_ = 0;
    float timeleft_ = 0;
};

}  // namespace tq
