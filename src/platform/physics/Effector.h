#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tq {

class RigidBody;

/// While enabled, pushes each dynamic body that has a solid collider inside a trigger of this object.
/// A body is pushed at its centre of mass, from the step after it was found there.
class Effector : public Component {
public:
    float forceMagnitude = 0;

    /// Multiplies the force by the body's mass, so that jointed parts are carried along without being torn apart.
    bool scaleByMass = false;
    float drag = 0;  ///< Per second, on top of the body's own.

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override { affect(other); }
    void onTriggerStay(Collider& other) override { affect(other); }

private:
    /// The force at a point for a `forceMagnitude` of 1.
    virtual Vec2 fieldAt(Vec2 worldPoint) const = 0;

    void fixedUpdate() override { affected_.clear(); }
    void affect(const Collider& collider);

    std::vector<const RigidBody*> affected_;  ///< In this step.
};

/// Pushes away from its object's position; a negative force attracts.
class PointEffector : public Effector {
public:
    /// How the force depends on the distance. Nearer than 1 unit it grows no further.
    enum class ForceMode { Constant, InverseLinear, InverseSquared };

    ForceMode forceMode = ForceMode::Constant;

    void fields(Fields& f) override;

private:
    Vec2 fieldAt(Vec2 worldPoint) const override;
};

/// Pushes in one direction.
class AreaEffector : public Effector {
public:
    float forceAngle = 0;  ///< Degrees from the object's x axis.

    void fields(Fields& f) override;

private:
    Vec2 fieldAt(Vec2 worldPoint) const override;
};

}  // namespace tq
