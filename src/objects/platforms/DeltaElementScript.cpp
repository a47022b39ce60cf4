/*
 * Writes one set of values into the distance and swing scripts of an element. It finds the pivot,
 * puts the first two waypoints at their heights and then tunes each piston, whose speed may be
 * derived from those heights. When a zone fires, the pistons' speed is set to 0 while the swings
 * keep theirs.
 */
#include "objects/platforms/DeltaElementScript.h"

#include "objects/platforms/ChangeDistanceFromPointPlatformScript.h"
#include "objects/platforms/MoveRotatePlatformScript.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

using Piston = ChangeDistanceFromPointPlatformScript;

// Only the height is taken from the reference: at a height of 10, a distance of 3 puts the point
// at 7 and leaves its x alone. A negative distance puts it above.
void placeBelow(SceneObject& point, const SceneObject& reference, float distance) {
    point.setPosition(Vec2(point.position().x, reference.position().y - distance));
}

}  // namespace

REGISTER_COMPONENT(DeltaElementScript);

void DeltaElementScript::fields(Fields& f) {
    FIELDS(f, SetInAwake, Pivot, SetMovePoint1YDistanceFromPivot, MovePoint1YDistanceFromPivot,
           SetMovePoint2YDistanceFromPivot, MovePoint2YDistanceFromPivot, SetMovePoint2YDistanceFromMovePoint1Y,
           MovePoint2YDistanceFromMovePoint1Y, SetMoveSpeed, MoveSpeed, SetMoveSpeedFromTime, MoveSpeedFromTime,
           SetInitStepIndex, InitStepIndex, SetStartFromInitStepIndex, StartFromInitStepIndex, SetChangeDistanceDelay,
           ChangeDistanceDelay, SetRotationAngleSpeed, RotationAngleSpeed, triggerObjectScriptList);
    if (SetMoveSpeedFromTime && MoveSpeedFromTime <= 0)
        fail("{} needs a MoveSpeedFromTime above 0", object().path());
}

void DeltaElementScript::awake() {
    // This happens in awake because the platform scripts do their own start-up, which may read
    // these values, in start.
    if (SetInAwake)
        SetValues();
}

void DeltaElementScript::start() {
    subscribe(
        *this, [this] { FinishLevelMethod(); }, triggerObjectScriptList);
}

void DeltaElementScript::SetValues() {
    // Direct children alone are searched. The first match fills Pivot, which ends the search for
    // the rest, and a Pivot that was assigned is kept.
    for (SceneObject* child : object().children())
        if (!Pivot && child->name == "Pivot")
            Pivot = child;
    // The waypoints come first, because tune may measure the distance between them to get a speed.
    placeWaypoints();
    for (Piston* piston : object().findAllInChildren<Piston>())
        tune(*piston);
    if (SetRotationAngleSpeed)
        for (auto* swing : object().findAllInChildren<MoveRotatePlatformScript>())
            swing->rotationSpeed = RotationAngleSpeed;
}

void DeltaElementScript::FinishLevelMethod() {
    for (Piston* piston : object().findAllInChildren<Piston>())
        piston->speed = 0;
}

SceneObject& DeltaElementScript::waypoint(std::size_t index) const {
    const Piston* first = object().findInChildren<Piston>();
    // Failing here lets the callers use the result without a check of their own.
    if (!first || index >= first->points.size())
        fail("the element needs a distance script with {} waypoints", index + 1);
    return *first->points[index];
}

void DeltaElementScript::placeWaypoints() const {
    if (!Pivot && (SetMovePoint1YDistanceFromPivot || SetMovePoint2YDistanceFromPivot))
        fail("the element has no Pivot");
    if (SetMovePoint1YDistanceFromPivot)
        placeBelow(waypoint(0), *Pivot, MovePoint1YDistanceFromPivot);
    if (SetMovePoint2YDistanceFromPivot)
        placeBelow(waypoint(1), *Pivot, MovePoint2YDistanceFromPivot);
    // This comes last, since it measures from the first waypoint after that one has moved, and it
    // wins over the second waypoint's distance from Pivot. With Pivot at 10 and distances of 2 and
    // 3, the first lands at 8 and the second at 5.
    if (SetMovePoint2YDistanceFromMovePoint1Y)
        placeBelow(waypoint(1), waypoint(0), MovePoint2YDistanceFromMovePoint1Y);
}

void DeltaElementScript::tune(Piston& piston) const {
    if (SetMoveSpeed)
        piston.speed = MoveSpeed;
    // With both speed flags set, this one wins over MoveSpeed. Heights of 8 and 5 and a time of
    // 1.5 give a speed of 2, whichever waypoint is the higher.
    if (SetMoveSpeedFromTime)
        piston.speed = std::abs(waypoint(0).position().y - waypoint(1).position().y) / MoveSpeedFromTime;
    if (SetInitStepIndex)
        piston.InitStepIndex = InitStepIndex;
    if (SetStartFromInitStepIndex)
        piston.startFromInitStepIndex = StartFromInitStepIndex;
    if (SetChangeDistanceDelay)
        piston.delay = ChangeDistanceDelay;
}

}  // namespace tq
