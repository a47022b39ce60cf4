#pragma once

#include "platform/scene/SceneObject.h"

#include <box2d/b2_body.h>

namespace tq {

/// Owns a Box2D body and keeps it in step with the pose of an object. Colliders and joints share it, so that it
/// outlives their fixtures and joints.
class Hull {
public:
    Hull(b2World& world, SceneObject& object, b2BodyType type);
    ~Hull();
    Hull(const Hull&) = delete;
    Hull& operator=(const Hull&) = delete;

    b2Body& body() const { return *body_; }
    SceneObject& object() const { return object_; }
    bool canMove() const { return body_->GetType() != b2_staticBody; }

    void setType(b2BodyType type);

    /// Puts the body where the object is, if that has moved.
    void jumpToObject();

    /// Gives the body the velocity that brings it to the object within the next step, or lets it jump a long way.
    /// A static body becomes kinematic at its first move.
    void chaseObject();

    /// Sets the velocities that reach these within the next step.
    void aimAt(Vec2 position);
    void aimAt(float degrees);

    /// Puts the object where the body is.
    void placeObject();

    /// To be called when fixtures have come or gone, and when their shapes were changed in place.
    void noteNewFixtures();
    void noteReshaped();
    bool takeMassChanged() { return std::exchange(massChanged_, false); }

    /// After the step: what sleeps beside a hull that has jumped or changed must look at its footing again.
    void wakeDisturbedNeighbours();

private:
    struct Pose {
        Vec2 position;
        float angle = 0;

        bool operator==(const Pose&) const = default;
    };

    /// Says whether the object has a new and usable pose, which then is `pose_`.
    bool followObject();
    float turnTo(float degrees) const;
    void jump();

    SceneObject& object_;
    b2Body* body_ = nullptr;
    Pose pose_;  ///< The object's, when it was last looked at.
    std::uint32_t transformVersion_ = 0;
    bool chasing_ = false;
    bool disturbed_ = false;
    bool massChanged_ = true;
};

}  // namespace tq
