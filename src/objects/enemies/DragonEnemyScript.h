#pragma once

#include "platform/scene/Component.h"

namespace tq {

class FixedJoint;
class FollowRocketScript;
class RigidBody;

/// A chain of segments, pulled by its head with a force that matches its length. Where a joint breaks, the piece
/// behind it grows a head of its own.
///
/// Each segment has a mover, enabled only on the head, and all but the head a fixed joint to the segment before.
class DragonEnemyScript : public Component {
public:
    // Head first. A list that is left empty is found below this object.
    std::vector<Ref<RigidBody>> RB2DArray;
    std::vector<Ref<FixedJoint>> FixedJoint2DArray;  ///< The head's entry is empty, and may be left out.
    std::vector<Ref<FollowRocketScript>> FollowRocketScriptArray;
    float ForcePerEachDragonSegment = 100;
    float RotateSpeed = 1.5f;

    void ActivateFollowRocketScriptSegment(std::size_t index, std::size_t numberOfSegments);

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;
    void findSegments();
    std::ptrdiff_t countJoints() const;

    std::ptrdiff_t activeJoints_ = 0;
};

}  // namespace tq
