/*
 * The three lists run in parallel: an index means the same segment in each, and the joint at that
 * index ties the segment to the one before it. `awake` completes and checks the lists and gives
 * the head its force. After that, `update` watches the number of joints and, when it changes,
 * divides the chain into pieces and drives the first segment of each.
 */
#include "objects/enemies/DragonEnemyScript.h"

#include "objects/enemies/FollowRocketScript.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(DragonEnemyScript);

void DragonEnemyScript::fields(Fields& f) {
    FIELDS(f, RB2DArray, FixedJoint2DArray, FollowRocketScriptArray, ForcePerEachDragonSegment, RotateSpeed);
}

void DragonEnemyScript::findSegments() {
    // Bodies come first, because the other two lists are derived from them in the same order,
    // which keeps the indices matched.
    if (RB2DArray.empty())
        for (RigidBody* segment : object().findAllInChildren<RigidBody>())
            RB2DArray.emplace_back(segment);
    if (FollowRocketScriptArray.empty())
        for (const auto& segment : RB2DArray)
            FollowRocketScriptArray.emplace_back(segment->object().get<FollowRocketScript>());
    if (FixedJoint2DArray.empty())
        for (std::size_t i = 1; i < RB2DArray.size(); ++i)
            FixedJoint2DArray.emplace_back(RB2DArray[i]->object().get<FixedJoint>());
    // Four segments with three joints get an empty entry in front, so that joint 1 belongs to
    // segment 1.
    if (FixedJoint2DArray.size() < RB2DArray.size())
        FixedJoint2DArray.emplace(FixedJoint2DArray.begin());
}

// Here rather than in `start`, so that every mover draws its values from the ones set here.
void DragonEnemyScript::awake() {
    findSegments();
    const std::size_t length = RB2DArray.size();
    if (length == 0 || FollowRocketScriptArray.size() != length || FixedJoint2DArray.size() != length)
        fail("a dragon needs segments, each with a mover and, behind the head, a joint");

    for (const auto& mover : FollowRocketScriptArray)
        mover->RotateSpeed = RotateSpeed;
    // Six segments at 100 each give the head a force of 600.
    FollowRocketScriptArray.front()->Force = ForcePerEachDragonSegment * static_cast<float>(length);
    activeJoints_ = countJoints();
}

std::ptrdiff_t DragonEnemyScript::countJoints() const {
    return std::ranges::count_if(FixedJoint2DArray, [](const Ref<FixedJoint>& joint) { return joint.get(); });
}

void DragonEnemyScript::update() {
    // With no joints left, each segment is already a piece of its own and nothing more can break.
    if (activeJoints_ == 0 || countJoints() == activeJoints_)
        return;
    activeJoints_ = countJoints();
    std::size_t head = 0;
    // With six segments and joint 4 gone, this activates segment 0 for a piece of 4 and segment 4
    // for a piece of 2. The extra round at the end closes the last piece, and its test must come
    // before the list is indexed.
    for (std::size_t i = 1; i <= FixedJoint2DArray.size(); ++i) {
        if (i == FixedJoint2DArray.size() || !FixedJoint2DArray[i]) {
            ActivateFollowRocketScriptSegment(head, i - head);
            head = i;
        }
    }
}

void DragonEnemyScript::ActivateFollowRocketScriptSegment(std::size_t index, std::size_t numberOfSegments) {
    if (const auto& mover = FollowRocketScriptArray.at(index)) {
        mover->setEnabled(true);
        mover->Force = ForcePerEachDragonSegment * static_cast<float>(numberOfSegments);
        // The mover pushes with a value drawn earlier from `Force`, so a new `Force` has no effect
        // until it is drawn again.
        mover->SetCurrentForce();
    }
}

}  // namespace tq
