#pragma once

#include "objects/triggers/Zones.h"

#include <array>

namespace tq {

class MotionScript;
class RigidBody;

/// The kinds of motion script, in the order in which they act in a step.
enum class MotionKind { Rotating, Moving, MoveRotate, ChangeDistance, SizeChange };

/// Drives a moving platform. In each physics step one motion script of each kind changes the pose kept here, which
/// then goes to the platform's kinematic body, or straight to its object when it has none.
class PlatformController : public Component {
public:
    // Which of the object's scripts of a kind is stepped; negative for none.
    int rotatingScriptActiveIndex = 0;
    int movingScriptActiveIndex = 0;
    int moveRotateScriptActiveIndex = 0;
    int changeDistanceFromPointScriptActiveIndex = 0;
    int sizeChangeScriptActiveIndex = 0;

    float delay = 0;                       ///< Counted once a start zone has fired.
    OneShotZones triggerObjectScriptList;  ///< Start zones of the whole platform.
    Vec2 pivot{0.5f, 0.5f};                ///< The point that scripts move and turn about, in the unit square.
    bool waitForTrigger = false;

    void Trigger() { waitForTrigger = false; }
    void PhysicsUpdate(float deltaTime);

    /// Makes `script` the one of its kind that is stepped. A script of another platform changes nothing.
    void changeActiveIndex(const MotionScript& script);
    void changeRotatingScriptActiveIndex(const MotionScript& script) { changeActiveIndex(script); }
    void changeMovingScriptActiveIndex(const MotionScript& script) { changeActiveIndex(script); }
    void changeMoveRotateScriptActiveIndex(const MotionScript& script) { changeActiveIndex(script); }
    void changeChangeDistanceFromPointScriptActiveIndex(const MotionScript& script) { changeActiveIndex(script); }
    void changeSizeChangeScriptActiveIndex(const MotionScript& script) { changeActiveIndex(script); }

    // The pose, for the motion scripts.

    /// Reads the pose from the object, except what a script has changed since the last step.
    void takePose();

    /// The first `takePose`; later calls do nothing.
    void setCurrentPositionAndAngleAtStart();

    /// Due after any change of the angle, the scale or `pivot`.
    void calculateDeltaPivot();

    Vec2 pivotPoint() const { return Vec2(currentPosition_) + deltaPivotVector_; }
    void movePivotTo(Vec2 point);

    /// These two leave the pivot point where it is.
    void turnBy(float degrees);
    void resize(Vec2 size);

    /// Writes the pose to the object at once, with no motion in between.
    void jumpToPose();

    void fields(Fields& f) override;

private:
    static constexpr std::size_t kindCount = 5;

    void awake() override;
    void fixedUpdate() override;
    int& activeIndex(std::size_t kind);
    void moveToPose();

    std::array<std::vector<Ref<MotionScript>>, kindCount> scripts_;
    Ref<RigidBody> body_;
    Vec3 currentPosition_;
    float currentAngleZ_ = 0;
    Vec2 deltaPivotVector_;  ///< From the position to the pivot point, in the world.
    bool hasStartPose_ = false;
    bool positionChanged_ = false;
    bool angleChanged_ = false;
};

}  // namespace tq
