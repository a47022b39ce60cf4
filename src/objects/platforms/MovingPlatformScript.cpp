/*
 * Moves the pivot point towards the current target waypoint each step and moves on to the next
 * when it gets there.
 */
#include "objects/platforms/MovingPlatformScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(MovingPlatformScript);

Vec2 MovingPlatformScript::CalculateDirectionVector(Vec2 from) const {
    return objectToMove() ? normalized(objectToMove()->position2D() - from) : Vec2(0);
}

void MovingPlatformScript::Move(float deltaTime) {
    if (!objectToMove())
        return;
    float stride = advance(deltaTime);
    Vec2 from = controller().pivotPoint();
    const Vec2 target = objectToMove()->position2D();
    // What is left of the stride goes towards the next waypoint: with a stride of 5 and 3 to go, 2
    // remain. After the final waypoint the target stays the same, so the direction is zero.
    if (const float distance = glm::distance(from, target); distance < stride) {
        from = target;
        stride -= distance;
        setNextStepIndex();
    }
    controller().movePivotTo(from + stride * CalculateDirectionVector(from));
}

}  // namespace tq
