#pragma once

#include "objects/triggers/Zones.h"
#include "platform/scene/Signal.h"

namespace tq {

class LineRendererGravityAnimatedScript;
class RigidBody;

/// Moves its body towards the player's rocket, away from it, or towards another object. Of each pair `X`, `XMax` one
/// value is drawn for a run; it is `X` unless `XMax` is greater.
class FollowRocketScript : public CountedSubscriber {
public:
    enum class FollowMode {
        Rocket,
        RocketOpposite,
        Object,
        ObjectOnStart  ///< Keeps the direction in which `followObject` lay at the start.
    };
    enum class MoveMode { Speed, Force, Impulse };

    /// `Linear` and `Squared` fade out towards `ForceRadius`; the inverse ones grow up to it.
    enum class ForceMode { Constant, Linear, InverseLinear, Squared, InverseSquared };

    FollowMode followMode = FollowMode::Rocket;
    Ref<SceneObject> followObject;

    bool RotateTowardsObject = false;         ///< Turns its nose to the target, and flies where the nose points.
    Ref<SceneObject> ForwardDirectionObject;  ///< The nose.
    float RotateSpeed = 0;                    ///< Share of the remaining turn per second.
    float RotateSpeedMax = 0;

    MoveMode moveMode = MoveMode::Speed;
    float Speed = 1;
    float SpeedMax = 1;
    float TimeToGetFullSpeed = 0;
    float Force = 1;  ///< An impulse as it stands; as a force, times the physics step: 50 is one newton.
    float ForceMax = 1;
    float ForceRadius = 1;
    ForceMode forceMode = ForceMode::Constant;
    float TimeToGetFullForce = 0;

    float delay = 0;  ///< After each activation.
    Ref<LineRendererGravityAnimatedScript> LRGrAnim;
    Signal<> m_callbackOnTriggerActivate;

    float currentForce = 0;  ///< Drawn for this run.

    /// Draws new values and begins to wait or to move. Whoever reuses the object calls it again.
    void start() override;
    void InitSpeedForceEtc();
    void SetCurrentForce();
    void SetGravityLineRendererActive(bool active);

    void fields(Fields& f) override;

private:
    void awake() override;
    void fixedUpdate() override;
    void onActivated() override;
    void onDeactivated() override;

    bool targetIsGone() const;
    Vec2 targetVector() const;
    float fallOff(float distance) const;
    void pursue();
    void push(Vec2 direction, float distance);
    void updateGravityLine();
    void hideGravityLine();

    Ref<RigidBody> body_;
    Vec2 initialDirVec_;
    Vec2 previousPosition_;
    float delayLeft_ = 0;
    float initialSpeed_ = 0;
    float currentSpeed_ = 0;
    float rampedForce_ = 0;
    float currentRotateSpeed_ = 0;
};

}  // namespace tq
