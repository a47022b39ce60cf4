/*
 * Prepares and restarts travel along the waypoints, and calls the derived class's `Move` while the
 * travel is unfinished and no delay is pending.
 */
#include "objects/platforms/WaypointScript.h"

#include "objects/Ramp.h"
#include "platform/scene/Fields.h"

namespace tq {

void WaypointScript::fields(Fields& f) {
    MotionScript::fields(f);
    stepOrderFields(f);
    FIELDS(f, points, speed, TimeToGetFullSpeed, startFromInitStepIndex);
}

void WaypointScript::prepare() {
    requireSteps(points.size());
    finished = false;
    // Set before the start step, because `arriveAt` reads the direction and may set `finished`
    // again.
    isCurrentlyAscending = isAscending;
    StartInitStepCode();
}

void WaypointScript::StartInitStepCode() {
    // `objectToMove` looks up this index, so it must name the start waypoint first. After the
    // jump, `setNextStepIndex` counts that waypoint as reached.
    nextStepIndex = InitStepIndex;
    if (!startFromInitStepIndex || !objectToMove())
        return;
    controller().movePivotTo(placeFor(*objectToMove()));
    controller().jumpToPose();
    setNextStepIndex();
}

void WaypointScript::TriggerDeactivate() {
    MotionScript::TriggerDeactivate();
    finished = false;
    StartInitStepCode();
    currentSpeed = 0;
}

void WaypointScript::step(float deltaTime) {
    if (!finished && consumeDelay(deltaTime))
        Move(deltaTime);
}

float WaypointScript::advance(float deltaTime) {
    currentSpeed = rampUp(currentSpeed, speed, TimeToGetFullSpeed, deltaTime);
    return currentSpeed * deltaTime;
}

}  // namespace tq
