#pragma once

#include "objects/decor/Wave.h"
#include "platform/scene/Component.h"

namespace tq {

/// Turns its object about a point in jerks, each by the wave's value plus the angle that the object started with.
class TransformRotationCycler : public Component, public Wave {
public:
    float updateFrequency = 1;    ///< Jerks per second.
    Ref<SceneObject> pivotPoint;  ///< The object itself when unset.

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    float startZAngle_ = 0;
    float lastTimeUpdated_ = 0;
};

}  // namespace tq
