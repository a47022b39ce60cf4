#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tq {

class Camera;

/// One stretch of the endless cloud floor. It reaches leftward from its object as far as its particles drift, calls up
/// a neighbour when one of its ends comes into view, and goes when it is out of sight.
class CloudsParallaxTiling : public Component {
public:
    Ref<Camera> cam;     ///< The scene's main camera when unset.
    Template band;       ///< What a neighbour is made from: the file of this very object.
    float overhang = 0;  ///< How far its clouds stick out beyond its ends.
    float cloudsWidth = 0;
    Ref<SceneObject> leftBuddy, rightBuddy;

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    CloudsParallaxTiling& addNeighbour(float shift) const;
};

}  // namespace tq
