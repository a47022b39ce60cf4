#pragma once

#include "platform/scene/Engine.h"

namespace tq {

/// The state behind `Time`. The engine advances it.
class Clock : public Service {
public:
    void beginFrame(double realSeconds);

    /// False when no further physics step is due in this frame.
    bool beginStep();
    void endStep() { inStep = false; }

    double realTime = 0;
    double realDelta = 0;
    double gameTime = 0;
    double gameDelta = 0;
    double stepTime = 0;
    float scale = 1;
    int frame = 0;
    bool inStep = false;
};

}  // namespace tq
