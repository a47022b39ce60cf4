#pragma once

#include "objects/effects/Bezier.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

class LineRenderer;

/// Lays the line on its object along a curve, and fades it through its material's "_ColorAnimationIntensity".
class LineRendererGravityAnimatedScript : public Component {
public:
    bool SetPositionFromTransforms = false;  ///< Otherwise someone else writes `curve`.
    Ref<SceneObject> p1, p2, p3, p4;
    int pointNumber = 10;
    MaterialPtr material;                         ///< In place of the line's own.
    bool DoNotCreateNewMaterialInstance = false;  ///< All lines of that material then fade together.
    BezierCurve curve;                            ///< In the world.

    /// Replaces the running fade.
    void fade(bool in);
    Routine FadeInOutCoroutine(bool activate);
    bool FadeInOutCoroutineIsRunning() const { return fade_.running(); }
    bool isShown() const;

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;

    Ref<LineRenderer> line_;
    float fullIntensity_ = 0;
    RoutineHandle fade_;
};

}  // namespace tq
