#pragma once

#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

namespace tq {

class RigidBody;
struct Figure;

/// A shape in its object's own coordinates, which follows the object's pose and scale. It belongs to the nearest
/// `RigidBody` on or above its object. Without one it stands firm; if a script or a parent moves it, it pushes and
/// carries like a kinematic body, though only a body is drawn smoothly between steps.
///
/// A pair of colliders gets one enter, a stay in each further step, and one exit, also when one of them is switched
/// off or destroyed. Shapes that are thinner than 0.005 units, or not finite, collide with nothing.
class Collider : public Component {
public:
    /// Stops nothing and has no mass. It notices any collider, other triggers too, if either of the two can move.
    bool isTrigger = false;
    float density = 1;         ///< Mass per square unit, for a body with `autoMass`.
    PhysicsMaterial material;  ///< In scene files, the attributes `friction` and `bounciness`.
    int group = 0;             ///< Colliders that share a group other than 0 ignore each other.

    void fields(Fields& f) override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// Null for a collider that stands firm.
    RigidBody* body() const;

    /// The upright box around the shape, in the world.
    Rect bounds() const;

protected:
    void shapeChanged() { ++shapeVersion_; }

private:
    friend class ColliderShapes;

    /// Without the offset.
    virtual Figure figure() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onParentChanged() override;

    Vec2 offset_;
    unsigned shapeVersion_ = 0;
};

}  // namespace tq
