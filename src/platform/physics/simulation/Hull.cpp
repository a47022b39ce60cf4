/*
 * Couples a Box2D body to a scene object in both directions. `followObject` tells from the
 * transform version and the pose whether the object has moved; the body then jumps there or gets
 * velocities that arrive in one step. `placeObject` carries the body's pose back. Jumps and
 * changes of fixtures raise flags that are read and cleared later, for the mass and for sleeping
 * neighbours.
 */
#include "platform/physics/simulation/Hull.h"

#include "platform/physics/simulation/Numbers.h"
#include "platform/scene/Time.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

namespace tq {
namespace {

/// Radians in one step; more than this is a teleport, and would fling whatever touches the body.
constexpr float widestChasedTurn = pi / 4;

}  // namespace

Hull::Hull(b2World& world, SceneObject& object, b2BodyType type)
    : object_(object), transformVersion_(object.transformVersion() - 1) {
    // The stored version starts one off, so this first call sees a change and fills `pose_` before
    // the body is made from it.
    followObject();
    b2BodyDef definition;
    definition.type = type;
    definition.position = toBox2D(pose_.position);
    definition.angle = deltaAngle(0, pose_.angle) * degToRad;
    body_ = world.CreateBody(&definition);
}

Hull::~Hull() {
    body_->GetWorld()->DestroyBody(body_);
}

void Hull::setType(b2BodyType type) {
    if (type == body_->GetType())
        return;
    body_->SetType(type);
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    noteReshaped();
}

bool Hull::followObject() {
    if (const std::uint32_t version = object_.transformVersion(); std::exchange(transformVersion_, version) == version)
        return false;
    const Pose pose{object_.position2D(), object_.angle()};
    // The exchange comes last, so an unusable pose never replaces the good one. A new version with
    // the same pose, as after scaling, is no move.
    return isInWorld(pose.position) && isFinite(object_.right()) && std::exchange(pose_, pose) != pose;
}

// The body's angle counts whole turns, and hinges rely on that.
float Hull::turnTo(float degrees) const {
    // The shorter way round, within half a turn: from 350 to 10 degrees it gives 20, not -340.
    return std::remainder(degrees * degToRad - body_->GetAngle(), 2 * pi);
}

void Hull::jump() {
    body_->SetTransform(toBox2D(pose_.position), body_->GetAngle() + turnTo(pose_.angle));
    body_->SetAwake(true);
    disturbed_ = true;
}

void Hull::jumpToObject() {
    if (followObject())
        jump();
}

void Hull::chaseObject() {
    // The velocity was meant for one step; left on, it would carry the body past its goal.
    if (std::exchange(chasing_, false)) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0);
    }
    if (!followObject())
        return;
    // Must come before aiming, because a change of type clears the velocities.
    setType(b2_kinematicBody);
    // Box2D cuts a body's motion in one step at `b2_maxTranslation`, so a longer way cannot be
    // covered by velocity.
    chasing_ = glm::distance(pose_.position, toVec2(body_->GetPosition())) < b2_maxTranslation &&
               std::abs(turnTo(pose_.angle)) < widestChasedTurn;
    if (chasing_) {
        aimAt(pose_.position);
        aimAt(pose_.angle);
    } else {
        jump();
    }
}

void Hull::aimAt(Vec2 position) {
    body_->SetLinearVelocity(toBox2D((position - toVec2(body_->GetPosition())) / Time::fixedDeltaTime));
}

void Hull::aimAt(float degrees) {
    body_->SetAngularVelocity(turnTo(degrees) / Time::fixedDeltaTime);
}

void Hull::placeObject() {
    object_.setPosition(toVec2(body_->GetPosition()));
    object_.setAngle(std::remainder(body_->GetAngle(), 2 * pi) * radToDeg);
    // Takes note of our own move, which the next look at the object would otherwise take for one
    // made by the game.
    followObject();
}

void Hull::noteReshaped() {
    // Makes the broad phase look at the fixtures again.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    noteNewFixtures();
}

void Hull::noteNewFixtures() {
    body_->SetAwake(true);
    disturbed_ = true;
    massChanged_ = true;
}

void Hull::wakeDisturbedNeighbours() {
    if (std::exchange(disturbed_, false))
        for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
}

}  // namespace tq
