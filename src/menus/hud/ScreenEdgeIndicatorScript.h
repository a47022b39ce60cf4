#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Renderer;

/// Marks the edge of the screen in the direction of an object that is out of view; the farther, the smaller. Its object
/// and those below it show the mark.
class ScreenEdgeIndicatorScript : public Component {
public:
    Ref<SceneObject> FollowTransform;
    float ScreenBorderOffsetDelta = 0.1f;  ///< World units inside the edge.
    Vec2 ScaleLimits{1.5f, 0.3f};          ///< Its length at the near distance and at the far one.
    Vec2 ScaleRelativeDistances{1, 2};     ///< Those two distances, in half diagonals of the screen.

    /// The point of the plane at `z` that the main camera shows at a screen point.
    static Vec3 GetWorldPositionOnPlane(Vec2 screenPoint, float z);
    void fields(Fields& f) override;

private:
    void start() override;
    void lateUpdate() override;
    void moveToEdge(const Rect& view, Vec2 from, Vec2 to);

    std::vector<Ref<Renderer>> renderers_;
    Vec3 initialScale_;
};

}  // namespace tq
