#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace tq {

/// Units per second squared, downwards.
constexpr float gravityAcceleration = 9.81f;

enum class BodyType {
    Dynamic,    ///< Moved by forces and contacts.
    Kinematic,  ///< Goes where it is told and rides along with its parent; pushes and carries dynamic bodies.
};

/// Makes one solid thing of the colliders on its object and below it, down to the next body.
///
/// In `fixedUpdate` and in contact notices the object has its exact pose; for the rest of the frame it has a pose
/// between the last two steps. Setting the object's pose teleports the body and keeps its velocity. So does moving
/// an object above a dynamic body, unless it is the simulation that moves it.
/// Every field may be changed at any time. Numbers that are not finite are ignored.
class RigidBody : public Component {
public:
    BodyType type = BodyType::Dynamic;
    bool simulated = true;  ///< When off, the body and its colliders are out of the world.
    float mass = 1;         ///< Unused with `autoMass`; see `totalMass`.
    bool autoMass = false;  ///< The mass is the colliders' density times their area.
    float linearDrag = 0;   ///< Per second.
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeX = false;
    bool freezeRotation = false;

    /// For small, fast shots: it does not pass through other dynamic bodies either. Walls stop every body without it,
    /// and more surely: in a pile-up of continuous bodies, one can be squeezed through.
    bool continuous = false;

    Vec2 velocity;              ///< Of the centre of mass. Of a kinematic body, only what was set here.
    float angularVelocity = 0;  ///< Degrees per second.

    void fields(Fields& f) override;

    float totalMass() const;
    Vec2 worldCenterOfMass() const;

    /// The object's pose in the world at the end of the last step, whatever is being shown.
    Vec2 simulatedPosition() const;
    float simulatedAngle() const;

    /// Forces act during the next step only.
    void addForce(Vec2 force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint);
    void addImpulse(Vec2 impulse);

    /// Travels there during the next step, meeting what is in the way; `velocity` is left as it is.
    /// For a kinematic body the motion of its parents in that step comes on top.
    void movePosition(Vec2 worldPosition);
    void moveRotation(float degrees);

private:
    friend class SimulatedBody;

    /// What was asked for the next step.
    struct Orders {
        Vec2 centralForce;
        Vec2 offCenterForce;
        double momentAboutOrigin = 0;  ///< Of `offCenterForce`; the centre of mass is known only in the step.
        std::optional<Vec2> position;
        std::optional<float> angle;
    };

    void onEnable() override;
    void onDisable() override;

    Orders orders_;
};

}  // namespace tq
