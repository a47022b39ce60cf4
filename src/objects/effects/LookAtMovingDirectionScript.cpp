/*
 * Turns the object towards where it has lately been heading. Each physics step stores the latest
 * move in a ring of recent ones, and their sum gives a heading steadier than a single move would.
 * The object then turns part of the way there.
 */
#include "objects/effects/LookAtMovingDirectionScript.h"

#include "platform/scene/Fields.h"

#include <numeric>

namespace tq {
namespace {

/// The rotation that takes z to `direction`, and y as near to `up` as that allows.
Quat lookAlong(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3(0))
        return {};
    const Vec3 side = normalized(glm::cross(up, forward));
    // The cross product vanishes when direction and up are parallel; no side can be derived then,
    // so z is simply swung onto the direction.
    if (side == Vec3(0))
        return Quat(Vec3(0, 0, 1), forward);
    return glm::quat_cast(glm::mat3(side, glm::cross(forward, side), forward));
}

}  // namespace

REGISTER_COMPONENT(LookAtMovingDirectionScript);

void LookAtMovingDirectionScript::fields(Fields& f) {
    FIELDS(f, ForwardDirectionObject, upDirection, IgnoreXPosChange, IgnoreYPosChange, IgnoreZPosChange,
           TimeForFullRotation);
    if (!ForwardDirectionObject || TimeForFullRotation <= 0)
        fail("{} needs a ForwardDirectionObject and a TimeForFullRotation above 0", object().path());
}

void LookAtMovingDirectionScript::start() {
    forwardCorrection_ = lookAlong(object().position() - ForwardDirectionObject->position(), upDirection);
    prevPos_ = object().localPosition();
}

void LookAtMovingDirectionScript::fixedUpdate() {
    const Vec3 move = object().localPosition() - prevPos_;
    // Standing still keeps the present rotation and adds nothing to the ring. prevPos_ stays too,
    // so the next move is measured from the last one recorded.
    if (normalized(move) == Vec3(0))
        return;
    prevPos_ = object().localPosition();
    // The index wraps round, so the newest move overwrites the oldest.
    newestMove_ = (newestMove_ + 1) % recentMoves_.size();
    recentMoves_[newestMove_] = move;

    // Each flag becomes 0 or 1, and multiplying by it drops the ignored axes from the heading.
    const Vec3 counted(!IgnoreXPosChange, !IgnoreYPosChange, !IgnoreZPosChange);
    const Vec3 heading = std::accumulate(recentMoves_.begin(), recentMoves_.end(), Vec3(0)) * counted;
    const Quat target = lookAlong(heading, upDirection) * forwardCorrection_;
    // Each step covers a share of the angle that remains: 0.02 s steps with a time of 0.2 cover a
    // tenth, so the turn slows as it nears the target.
    object().setRotation(glm::slerp(object().rotation(), target, clamp01(Time::fixedDeltaTime / TimeForFullRotation)));
}

}  // namespace tq
