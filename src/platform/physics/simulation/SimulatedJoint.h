#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/simulation/Hull.h"

class b2RevoluteJoint;

namespace tq {

class HingeJoint;
class World;

/// The Box2D joint behind an enabled `Joint`. It exists while both bodies are in the world.
class SimulatedJoint {
public:
    using Owner = Joint;

    explicit SimulatedJoint(Joint& joint) : joint_(joint) {}
    ~SimulatedJoint() { untie(); }

    Joint& joint() const { return joint_; }
    bool isInWorld() const { return tie_ != nullptr; }

    /// Both come before the step: the first while objects and bodies still agree, the second once masses are known.
    void updateTie(World& world);
    void pushSettings();

    /// Says whether the joint broke in this step.
    bool finishStep();

private:
    void tie(World& world);
    void untie();
    void pushHinge(const HingeJoint& hinge, b2RevoluteJoint& tie);

    Joint& joint_;
    std::shared_ptr<Hull> own_;
    std::shared_ptr<Hull> other_;
    b2Joint* tie_ = nullptr;
    bool hadPartner_ = false;
    Vec2 limits_;  ///< Lower and upper, in radians.
    bool swinging_ = false;
};

}  // namespace tq
