/*
 * Collects the object's motion scripts by kind and, once start zones and delay allow, steps the
 * active one of each kind. The scripts change a pose held here, through `movePivotTo`, `turnBy`
 * and `resize`, and flags record which parts changed. At the end of the step just those parts are
 * written out, and their flags cleared.
 */
#include "objects/platforms/PlatformController.h"

#include "objects/platforms/MotionScript.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(PlatformController);

void PlatformController::fields(Fields& f) {
    FIELDS(f, rotatingScriptActiveIndex, movingScriptActiveIndex, moveRotateScriptActiveIndex,
           changeDistanceFromPointScriptActiveIndex, sizeChangeScriptActiveIndex, delay, triggerObjectScriptList,
           pivot);
}

void PlatformController::awake() {
    body_ = object().find<RigidBody>();
    for (MotionScript* script : object().findAll<MotionScript>())
        scripts_[static_cast<std::size_t>(script->kind())].emplace_back(script);
    // The zones alone decide whether the platform waits; a value set earlier is overwritten.
    waitForTrigger = !triggerObjectScriptList.empty();
    subscribe(
        *this, [this] { Trigger(); }, triggerObjectScriptList);
    setCurrentPositionAndAngleAtStart();

    // An index that is too high fails at the start, but a negative one passes, as it switches its
    // kind off.
    for (std::size_t kind = 0; kind < kindCount; ++kind)
        if (!scripts_[kind].empty() && activeIndex(kind) >= std::ssize(scripts_[kind]))
            fail("it has no {} script with the index {}", enumName(static_cast<MotionKind>(kind)), activeIndex(kind));
}

int& PlatformController::activeIndex(std::size_t kind) {
    // The order must match `MotionKind`, whose values index both this array and `scripts_`.
    const std::array indices{&rotatingScriptActiveIndex, &movingScriptActiveIndex, &moveRotateScriptActiveIndex,
                             &changeDistanceFromPointScriptActiveIndex, &sizeChangeScriptActiveIndex};
    return *indices[kind];
}

void PlatformController::changeActiveIndex(const MotionScript& script) {
    const auto kind = static_cast<std::size_t>(script.kind());
    const auto found = std::ranges::find(scripts_[kind], &script, &Ref<MotionScript>::get);
    if (found != scripts_[kind].end())
        activeIndex(kind) = static_cast<int>(found - scripts_[kind].begin());
}

void PlatformController::fixedUpdate() {
    if (waitForTrigger)
        return;
    // The step in which the delay runs out is run in full. With steps of 0.02, a delay of 0.05
    // skips two steps, leaving 0.01, and the third moves the platform.
    if (Time::fixedDeltaTime >= delay)
        PhysicsUpdate(Time::fixedDeltaTime);
    else
        delay -= Time::fixedDeltaTime;
}

void PlatformController::PhysicsUpdate(float deltaTime) {
    takePose();
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        const int index = activeIndex(kind);
        // Checked again in each step because the indices are public and can change after `awake`.
        if (index < 0 || index >= std::ssize(scripts_[kind]))
            continue;
        if (const auto& script = scripts_[kind][static_cast<std::size_t>(index)]; script && script->enabled())
            script->UpdateScript(deltaTime);
    }
    moveToPose();
    delay = 0;
}

void PlatformController::takePose() {
    // A set flag means a change not yet written out; reading the object now would lose it.
    if (!positionChanged_)
        currentPosition_ = object().position();
    if (!angleChanged_)
        currentAngleZ_ = object().angle();
    calculateDeltaPivot();
}

void PlatformController::setCurrentPositionAndAngleAtStart() {
    if (!std::exchange(hasStartPose_, true))
        takePose();
}

void PlatformController::calculateDeltaPivot() {
    // `pivot` is measured from the lower left corner, the position from the centre, hence the 0.5.
    // A pivot of (1, 0.5) on a scale of (4, 2) gives (2, 0), which an angle of 90 turns into (0,
    // 2).
    deltaPivotVector_ = rotated((pivot - 0.5f) * Vec2(object().localScale()), currentAngleZ_);
}

void PlatformController::movePivotTo(Vec2 point) {
    currentPosition_ = Vec3(point - deltaPivotVector_, currentPosition_.z);
    positionChanged_ = true;
}

void PlatformController::turnBy(float degrees) {
    // Read before the angle changes, since `pivotPoint` depends on the offset that is recalculated
    // below.
    const Vec2 fixedPoint = pivotPoint();
    currentAngleZ_ += degrees;
    angleChanged_ = true;
    calculateDeltaPivot();
    movePivotTo(fixedPoint);
}

void PlatformController::resize(Vec2 size) {
    const Vec2 fixedPoint = pivotPoint();
    // The scale goes to the object at once, as `calculateDeltaPivot` reads it from there; the
    // matching position waits until the pose is written.
    object().setLocalScale(Vec3(size, 0));
    currentPosition_.z = 0;
    calculateDeltaPivot();
    movePivotTo(fixedPoint);
}

void PlatformController::jumpToPose() {
    if (std::exchange(positionChanged_, false))
        object().setPosition(currentPosition_);
    if (std::exchange(angleChanged_, false))
        object().setAngle(currentAngleZ_);
}

void PlatformController::moveToPose() {
    if (!body_) {
        jumpToPose();
        return;
    }
    if (std::exchange(positionChanged_, false))
        body_->movePosition(currentPosition_);
    if (std::exchange(angleChanged_, false))
        body_->moveRotation(currentAngleZ_);
}

}  // namespace tq
