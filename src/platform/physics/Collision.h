#pragma once

#include "platform/physics/Collider.h"

namespace tq {

/// A contact between two solid colliders, as one of them sees it. Good until the notice returns.
struct Collision {
    Collider& own;
    Collider& other;
    Vec2 point;   ///< In the world.
    Vec2 normal;  ///< From `other` towards `own`.

    /// The object of the other collider's body, or its own where it has no body.
    SceneObject& otherObject() const;
};

}  // namespace tq
