#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Shapes its object's polygon collider as a toothed wheel. It stands before the builders that read the collider.
class GearScript : public Component {
public:
    enum class GearGenerationMethod { First, Second };

    GearGenerationMethod gearGenerationMethod = GearGenerationMethod::First;

    // `First`: the tip and the root of a tooth, each as a radius and a width in degrees.
    float OuterRadius = 2;
    float OuterToothAngleSize = 2;
    float InnerRadius = 1;
    float InnerToothAngleSize = 2;
    float zCoord = 0;  ///< Has no effect on the outline.

    // `Second`: tips as wide as the gaps, so that such wheels mesh.
    float pitchRadius = 3;
    float toothDepth = 1;
    float InnerOuterRatio = 1;  ///< 1 gives radial flanks; more slopes them.

    int TeethCount = 3;
    bool GenerateOnStart = false;

    void GenerateGear();
    void fields(Fields& f) override;

private:
    void awake() override;
    std::array<Vec2, 4> tooth() const;
};

}  // namespace tq
