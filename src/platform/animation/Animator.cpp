/*
 * Turns each track into a setter that knows its target and resting value, then feeds it the
 * curve's value as time goes on. Binding happens in awake for an animator that moves a body and in
 * start otherwise, and has to come before any advance that should show. Setters and tracks are
 * matched by index, so the track list must keep its order after binding.
 */
#include "platform/animation/Animator.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

using Setter = std::function<void(float)>;

Setter shiftAlong(SceneObject& object, int axis) {
    // The resting coordinate is taken once, at binding, so values do not pile up. The rest of the
    // position is read afresh, which lets tracks on other axes work side by side.
    return [&object, axis, rest = object.localPosition()[axis]](float value) {
        Vec3 position = object.localPosition();
        position[axis] = rest + value;
        object.setLocalPosition(position);
    };
}

Setter scaleAlong(SceneObject& object, glm::bvec3 axes) {
    return [&object, axes, rest = object.localScale()](float value) {
        object.setLocalScale(glm::mix(object.localScale(), rest * value, axes));
    };
}

Setter turn(SceneObject& object) {
    return [&object, rest = object.localRotation()](float value) {
        object.setLocalRotation(rest * rotationAboutZ(value));
    };
}

Setter writeTo(Component& owner, float& field) {
    // The field lives inside its component, so the reference is checked before each write in case
    // the component is gone.
    return [alive = Ref(&owner), &field](float value) {
        if (alive)
            field = value;
    };
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Track::fields(Fields& f) {
    FIELDS(f, target, property, curve, delay);
}

void Animator::fields(Fields& f) {
    FIELDS(f, duration, speed, loop, realTime, time, movesBody);
    f("track", tracks);
}

// A body takes its first pose at once, even if it is to wait there.
void Animator::awake() {
    if (!movesBody)
        return;
    body_ = object().get<RigidBody>();
    bindTracks();
    advance(0);
}

void Animator::start() {
    if (!movesBody)
        bindTracks();
}

void Animator::bindTracks() {
    // Decided before the loop, because the first curve makes the duration positive and longer ones
    // must still be able to raise it.
    const bool fitCurves = duration <= 0;
    for (Track& track : tracks) {
        if (!track.target)
            track.target = object();
        if (fitCurves)
            duration = std::max(duration, track.curve.endTime());
        setters_.push_back(bind(track));
    }
}

Animator::Setter Animator::bind(const Track& track) const {
    SceneObject& target = *track.target;
    const std::string& name = track.property;
    if (name == "x" || name == "y" || name == "z")
        return shiftAlong(target, name.front() - 'x');
    if (name == "angle")
        return turn(target);
    // The three flags stand for x, y and z: "scaleX" gives true, false, false, and "scale" gives
    // true for all.
    if (name == "scale" || name == "scaleX" || name == "scaleY")
        return scaleAlong(target, {name != "scaleY", name != "scaleX", name == "scale"});
    if (name == "opacity")
        return writeTo(target.get<Renderer>(), target.get<Renderer>().color.a);
    for (const auto& component : target.components())
        if (float* field = component->floatField(name))
            return writeTo(*component, *field);
    fail("{} has no property {}", target.path(), name);
}

void Animator::fixedUpdate() {
    if (!body_)
        return;
    // The tracks write the new pose to the object, the body takes its goal from there, and the old
    // pose is then put back so that the body makes the move.
    const Vec3 position = object().localPosition();
    const Quat rotation = object().localRotation();
    advance(Time::fixedDeltaTime);

    // A pose that is simply set would teleport the body.
    body_->movePosition(object().position2D());
    body_->moveRotation(object().angle());
    object().setLocalPosition(position);
    object().setLocalRotation(rotation);
}

void Animator::update() {
    if (!movesBody)
        advance(realTime ? Time::realDeltaTime() : Time::deltaTime());
}

void Animator::advance(float seconds) {
    if (duration <= 0)
        return;
    // In a loop of 2 seconds, time 1.9 plus 0.2 becomes 0.1, and a delay of 0.5 then reads the
    // curve at 1.6. Without a loop, a delayed track holds its value at 0 until the delay has
    // passed.
    const auto intoRound = [this](float t) { return loop ? wrap(t, duration) : clampTo(t, 0.f, duration); };
    time = intoRound(time + speed * seconds);
    for (std::size_t i = 0; i < setters_.size(); ++i)
        if (const Track& track = tracks[i]; track.target)
            setters_[i](track.curve.evaluate(intoRound(time - track.delay)));
}

}  // namespace tq
