#pragma once

#include "platform/scene/Component.h"
#include "terrain/builders/outline/Outlines.h"

#include <optional>

namespace tq {

class PolygonCollider;

/// Shapes its object's polygon collider from a few measures. It stands before the builders that read the collider:
///
///     <PolygonCollider/>
///     <PolygonGeneratorScript shape="Circle" CircleRadius="6" CirclePoints="14"/>
class PolygonGeneratorScript : public Component {
public:
    enum class Shape {
        Rectangle,
        Circle,
        CircleSector,
        TrapezoidA,
        TrapezoidB,
        TopLeftAngleA,
        TopLeftAngleB,
        RectanglePerimeterA,
        TriangleA,
        CircleMazeA
    };

    std::optional<Shape> shape;  ///< Generated when the object is created.
    Outline points;
    bool GenerateOnStart = false;  ///< Without a `shape`: applies `points` when the object is created.

    float RectWidth = 1, RectHeight = 1;
    float CircleRadius = 1;
    int CirclePoints = 10;
    float CircleSectorRadius = 1, CircleSectorInitialAngle = 0, CircleSectorAngle = 90;
    int CircleSectorPoints = 10;
    float TrapezoidABaseHigh = 1, TrapezoidABaseLow = 2, TrapezoidAHeight = 1;
    float TrapezoidBBaseLow = 2, TrapezoidBHeight = 1, TrapezoidBLeftAngle = 60, TrapezoidBRightAngle = 60;
    float TopLeftAngleATopLength = 2, TopLeftAngleATopDepth = 1, TopLeftAngleALeftLength = 2,
          TopLeftAngleALeftDepth = 1;
    float TopLeftAngleBTopLength = 2, TopLeftAngleBTopDepth = 1, TopLeftAngleBLeftLength = 2,
          TopLeftAngleBLeftDepth = 1;
    float RectanglePerimeterAWidth = 2, RectanglePerimeterAHeight = 2, RectanglePerimeterAInnerWidth = 1,
          RectanglePerimeterAInnerHeight = 1;
    float TriangleABase = 1, TriangleAHeight = 1;
    CircleMazeAData CircleMazeA;

    PolygonCollider& Polygon() const;

    /// Gives `points` to the collider.
    void Generate();
    void SetPointsFromPolygon();

    // Each replaces `points` and gives them to the collider.
    void GenerateRectangle();
    void GenerateCircle();
    void GenerateCircleSector();
    void GenerateTrapezoidA();
    void GenerateTrapezoidB();
    void GenerateTopLeftAngleA();
    void GenerateTopLeftAngleB();
    void GenerateRectanglePerimeterA();
    void GenerateTriangleA();
    void GenerateCircleMazeA();

    void fields(Fields& f) override;

private:
    void awake() override;
    void apply(Outline outline);
};

}  // namespace tq
