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
    std::vector<Ref<RigidBody>> RB2DArray;           ///< Head first; all the bodies below this object when left empty.
    std::vector<Ref<FixedJoint>> FixedJoint2DArray;  ///< These two are found on the segments.
    std::vector<Ref<FollowRocketScript>> FollowRocketScriptArray;
    float ForcePerEachDragonSegment = 100;
    float RotateSpeed = 1.5f;

    void ActivateFollowRocketScriptSegment(std::size_t index, std::size_t numberOfSegments);

    void fields(Fields& f) override;

private:
    void awake() override;
    void update() override;
    std::ptrdiff_t countJoints() const;

    std::ptrdiff_t activeJoints_ = 0;
};

}  // namespace tq
