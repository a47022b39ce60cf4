/*
 * Gives its object's polygon collider an outline computed from the fields of one shape. Each
 * shape's method passes its outline to `apply`, which keeps it in `points` and has `Generate` hand
 * it to the collider. `awake` picks the method by `shape`, or uses the stored `points` if no shape
 * is set.
 */
#include "terrain/builders/outline/PolygonGeneratorScript.h"

#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(PolygonGeneratorScript);

void PolygonGeneratorScript::fields(Fields& f) {
    FIELDS(f, shape, points, GenerateOnStart, RectWidth, RectHeight, CircleRadius, CirclePoints, CircleSectorRadius,
           CircleSectorInitialAngle, CircleSectorAngle, CircleSectorPoints, TrapezoidABaseHigh, TrapezoidABaseLow,
           TrapezoidAHeight, TrapezoidBBaseLow, TrapezoidBHeight, TrapezoidBLeftAngle, TrapezoidBRightAngle,
           TopLeftAngleATopLength, TopLeftAngleATopDepth, TopLeftAngleALeftLength, TopLeftAngleALeftDepth,
           TopLeftAngleBTopLength, TopLeftAngleBTopDepth, TopLeftAngleBLeftLength, TopLeftAngleBLeftDepth,
           RectanglePerimeterAWidth, RectanglePerimeterAHeight, RectanglePerimeterAInnerWidth,
           RectanglePerimeterAInnerHeight, TriangleABase, TriangleAHeight, CircleMazeA);
}

void PolygonGeneratorScript::awake() {
    using Self = PolygonGeneratorScript;
    // Indexed by the value of `shape`, so the order here must match that enum; a new shape needs
    // its entry at the same place. `at` throws for a value beyond the table.
    static constexpr std::array generatorsByShape{&Self::GenerateRectangle,     &Self::GenerateCircle,
                                                  &Self::GenerateCircleSector,  &Self::GenerateTrapezoidA,
                                                  &Self::GenerateTrapezoidB,    &Self::GenerateTopLeftAngleA,
                                                  &Self::GenerateTopLeftAngleB, &Self::GenerateRectanglePerimeterA,
                                                  &Self::GenerateTriangleA,     &Self::GenerateCircleMazeA};
    // A shape takes precedence and replaces the stored `points`, whatever `GenerateOnStart` says.
    if (shape)
        (this->*generatorsByShape.at(static_cast<std::size_t>(*shape)))();
    else if (GenerateOnStart)
        Generate();
}

PolygonCollider& PolygonGeneratorScript::Polygon() const {
    return object().get<PolygonCollider>();
}

void PolygonGeneratorScript::Generate() {
    Polygon().setPoints(points);
}

// The reverse of `Generate`: it takes over the collider's present points, so that a later
// `Generate` sets them again.
void PolygonGeneratorScript::SetPointsFromPolygon() {
    points = Polygon().points();
}

// `points` must be replaced first, since `Generate` reads it. The outline is complete by the time
// it arrives here, so a shape that throws for its measures leaves `points` and the collider as
// they were.
void PolygonGeneratorScript::apply(Outline outline) {
    points = std::move(outline);
    Generate();
}

void PolygonGeneratorScript::GenerateRectangle() {
    apply(rectangleOutline({RectWidth, RectHeight}));
}

void PolygonGeneratorScript::GenerateCircle() {
    apply(circleOutline(CircleRadius, CirclePoints));
}

void PolygonGeneratorScript::GenerateCircleSector() {
    apply(sectorOutline(CircleSectorRadius, CircleSectorInitialAngle, CircleSectorAngle, CircleSectorPoints));
}

void PolygonGeneratorScript::GenerateTrapezoidA() {
    // A low base of 4 and a high one of 2 move each top corner in by 1. If the high base is the
    // longer one, the inset is negative and the top overhangs.
    const float inset = (TrapezoidABaseLow - TrapezoidABaseHigh) / 2;
    apply(trapezoidOutline(TrapezoidABaseLow, TrapezoidAHeight, inset, inset));
}

void PolygonGeneratorScript::GenerateTrapezoidB() {
    // The angle is the one between the base and the flank: at a height of 2, 45 degrees moves the
    // top corner in by 2. Beyond 90 degrees the tangent is negative, and the flank leans outwards.
    const auto inset = [&](float baseAngle) { return TrapezoidBHeight / std::tan(baseAngle * degToRad); };
    apply(
        trapezoidOutline(TrapezoidBBaseLow, TrapezoidBHeight, inset(TrapezoidBLeftAngle), inset(TrapezoidBRightAngle)));
}

void PolygonGeneratorScript::GenerateTopLeftAngleA() {
    // The corner is placed so that the top arm ends at x = 0 and the left arm at y = 0. Lengths of
    // 3 and 2 put it at (-3, 2).
    apply(cornerOutline({-TopLeftAngleATopLength, TopLeftAngleALeftLength}, TopLeftAngleATopLength,
                        TopLeftAngleATopDepth, TopLeftAngleALeftLength, TopLeftAngleALeftDepth));
}

void PolygonGeneratorScript::GenerateTopLeftAngleB() {
    // Here the outer corner itself lies on the origin, and the arms lead away from it.
    apply(cornerOutline({}, TopLeftAngleBTopLength, TopLeftAngleBTopDepth, TopLeftAngleBLeftLength,
                        TopLeftAngleBLeftDepth));
}

void PolygonGeneratorScript::GenerateRectanglePerimeterA() {
    apply(frameOutline({RectanglePerimeterAWidth, RectanglePerimeterAHeight},
                       {RectanglePerimeterAInnerWidth, RectanglePerimeterAInnerHeight}));
}

void PolygonGeneratorScript::GenerateTriangleA() {
    // The origin lies halfway up the triangle, below its tip: a base of 4 and a height of 2 give
    // (0, 1), (2, -1) and (-2, -1).
    const Vec2 half = Vec2(TriangleABase, TriangleAHeight) / 2.f;
    apply({{0, half.y}, {half.x, -half.y}, -half});
}

void PolygonGeneratorScript::GenerateCircleMazeA() {
    apply(mazeOutline(CircleMazeA));
}

}  // namespace tq
