#pragma once

#include "platform/geometry/Polygon.h"

// Outlines from a few measures, centred on the origin unless they say otherwise.
// Their angles start at +y and grow counter-clockwise. A count that is too small for the shape throws.

namespace tq {

class Fields;

/// One wall that winds along several rings, each beginning where the one before it ends.
struct CircleMazeAData {
    struct Ring {
        float Radius = 5;
        float Angle = 330;          ///< Swept by its outer edge.
        int Points = 12;            ///< On each of its two edges.
        float additionalAngle = 5;  ///< How much further its inner edge reaches back.

        void fields(Fields& f);
    };

    std::vector<Ring> rings;
    float ringWidth = 0.1f;
    float initialAngle = 0;

    void fields(Fields& f);
};

Vec2 rim(float radius, float degrees);

/// Clockwise from the top left.
Outline rectangleOutline(Vec2 size, Vec2 centre = {});

Outline circleOutline(float radius, int points);

/// The centre is the first of the points.
Outline sectorOutline(float radius, float initialAngle, float angle, int points);

/// The insets say how far the top corners lie inside the bottom ones.
Outline trapezoidOutline(float base, float height, float leftInset, float rightInset);

/// An L with its outer corner at `corner`, and arms that lead right and down from there.
Outline cornerOutline(Vec2 corner, float topLength, float topDepth, float leftLength, float leftDepth);

/// A frame as one simple polygon: a hairline slit joins its inside to its outside.
Outline frameOutline(Vec2 outer, Vec2 inner);

Outline mazeOutline(const CircleMazeAData& maze);

/// A tooth's four corners as (radius, degrees from the tooth's own angle), repeated around the wheel.
Outline gearOutline(int teeth, const std::array<Vec2, 4>& tooth);

}  // namespace tq
