/*
 * Moves the platform's pivot point straight towards or away from Pivot until it is as far out as
 * the current waypoint, then goes on to the next one. The signed gap between the two distances
 * gives both the direction and the length still to go, and Move spends the time of a step over as
 * many waypoints as it reaches.
 */
#include "objects/platforms/ChangeDistanceFromPointPlatformScript.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// Waypoints that all lie at one distance use up no time, so a step has to end some other way.
constexpr int mostWaypointsInAStep = 64;

}  // namespace

REGISTER_COMPONENT(ChangeDistanceFromPointPlatformScript);

void ChangeDistanceFromPointPlatformScript::fields(Fields& f) {
    WaypointScript::fields(f);
    FIELDS(f, Pivot, TimeToCalcSpeed, SetTimeToCalcSpeedOnStart);
    if (!Pivot)
        fail("{} needs a Pivot", object().path());
}

void ChangeDistanceFromPointPlatformScript::prepare() {
    if (SetTimeToCalcSpeedOnStart)
        CalculateSpeedFromTime();
    WaypointScript::prepare();
}

void ChangeDistanceFromPointPlatformScript::CalculateSpeedFromTime() {
    if (TimeToCalcSpeed == 0)
        fail("Can not set time == 0");
    // Straight distances between neighbours are added up, without a leg from the last back to the
    // first: legs of 3 and 5 with a time of 4 give a speed of 2. Fewer than two waypoints give 0.
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1]->position(), points[i]->position());
    speed = length / TimeToCalcSpeed;
}

Vec2 ChangeDistanceFromPointPlatformScript::placeFor(const SceneObject& waypoint) const {
    if (!Pivot)
        return controller().pivotPoint();
    const Vec2 centre = Pivot->position2D();
    return centre + normalized(controller().pivotPoint() - centre) * glm::distance(waypoint.position2D(), centre);
}

float ChangeDistanceFromPointPlatformScript::gapToTarget(Vec2 from) const {
    return glm::distance(objectToMove()->position2D(), Pivot->position2D()) - glm::length(from - Pivot->position2D());
}

Vec2 ChangeDistanceFromPointPlatformScript::CalculateDirectionVector(Vec2 from) const {
    return Pivot && objectToMove() ? normalized(from - Pivot->position2D()) * signOf(gapToTarget(from)) : Vec2(0);
}

void ChangeDistanceFromPointPlatformScript::Move(float deltaTime) {
    for (int passed = 0; passed < mostWaypointsInAStep && !finished && Pivot && objectToMove(); ++passed) {
        const float stride = advance(deltaTime);
        const Vec2 from = controller().pivotPoint();
        const float gap = std::abs(gapToTarget(from));
        controller().movePivotTo(from + CalculateDirectionVector(from) * std::min(stride, gap));
        // A stride that just reaches the distance ends the step here, and the next step moves on
        // to the following waypoint.
        if (stride <= gap)
            return;
        setNextStepIndex();
        // The unused length becomes time again for the next leg: at speed 2, a stride of 0.5 over
        // a gap of 0.3 leaves 0.1 seconds.
        deltaTime = (stride - gap) / currentSpeed;
    }
}

}  // namespace tq
