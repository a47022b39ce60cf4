/*
 * Works out one tooth as four corners of radius and degrees, and has `gearOutline` repeat it
 * around the wheel for the polygon collider. The two methods differ only in how they derive that
 * tooth.
 */
#include "terrain/builders/outline/GearScript.h"

#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/outline/Outlines.h"

namespace tq {

REGISTER_COMPONENT(GearScript);

void GearScript::fields(Fields& f) {
    FIELDS(f, gearGenerationMethod, OuterRadius, OuterToothAngleSize, InnerRadius, InnerToothAngleSize, zCoord,
           pitchRadius, toothDepth, InnerOuterRatio, TeethCount, GenerateOnStart);
}

void GearScript::awake() {
    if (GenerateOnStart)
        GenerateGear();
}

void GearScript::GenerateGear() {
    object().get<PolygonCollider>().setPoints(gearOutline(TeethCount, tooth()));
}

std::array<Vec2, 4> GearScript::tooth() const {
    switch (gearGenerationMethod) {
    case GearGenerationMethod::First:
        return {{{InnerRadius, -InnerToothAngleSize / 2},
                 {OuterRadius, -OuterToothAngleSize / 2},
                 {OuterRadius, OuterToothAngleSize / 2},
                 {InnerRadius, InnerToothAngleSize / 2}}};
    case GearGenerationMethod::Second: {
        const float root = pitchRadius - toothDepth / 2;
        const float tip = pitchRadius + toothDepth / 2;
        // Widths in units of the gap between two teeth.
        const float tipWidth = root / tip;
        const float flank = (InnerOuterRatio - 1) / 2;
        // One tooth and one gap share 360 / TeethCount degrees. The defaults give a root of 2.5, a
        // tip of 3.5, a gap of 70 degrees and a tooth of 50, together 120.
        const float gap = 360.f / float(std::max(TeethCount, 1)) / (2 * flank + tipWidth + 1);
        return {{{root, 0}, {tip, flank * gap}, {tip, (flank + tipWidth) * gap}, {root, (2 * flank + tipWidth) * gap}}};
    }
    }
    // Reached only by a value outside the enum.
    fail("Not implemented GearGenerationMethod: {}", enumName(gearGenerationMethod));
}

}  // namespace tq
