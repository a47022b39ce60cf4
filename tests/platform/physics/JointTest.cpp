/*
 * Holds, turns and pushes bodies with joints and effectors, then compares load, angle, place and
 * velocity with figures worked out for a set number of steps of 0.02 seconds.
 */
#include "PhysicsTest.h"
#include "platform/physics/HingeJoint.h"

namespace tq {
namespace {

using JointTest = PhysicsTest;
using EffectorTest = PhysicsTest;

struct BreakCounter : Component {
    int breaks = 0;

    void onJointBreak(Joint&) override { ++breaks; }
};

// The resting load is about 2 * 9.8 = 19.6, under the limit of 25; ten more for one step makes
// 29.6 and breaks the weld. The joint is then gone, so the Ref turns false, and half a second of
// falling takes the Load about 1.2 below -1.
TEST_F(JointTest, WeldBearsItsLoadAndBreaksAboveItsLimit) {
    build(
        R"(<object name="Hook"><RigidBody type="Kinematic"/><FixedJoint connectedBody="Load" breakForce="25"/></object>
             <object name="Load" position="0 -1"><RigidBody mass="2"/><BoxCollider/></object>)");
    const Ref<Joint> joint = named("Hook").get<Joint>();
    const auto& counter = named("Hook").add<BreakCounter>();
    runSteps(20);
    EXPECT_NEAR(joint->load(), 2 * gravityAcceleration, 0.01);

    body("Load").addForce({0, -10});
    runSteps(25);
    EXPECT_FALSE(joint);
    EXPECT_EQ(counter.breaks, 1);
    EXPECT_LT(placeOf("Load").y, -2);
}

// -220 and 140 degrees are the same direction, a full turn apart. Moving the Rig must carry both
// bodies along without the hinge swinging the Arm round again.
TEST_F(JointTest, HingeObeysItsMotorAndLimitsAlsoAfterATeleport) {
    build(R"(<object name="Wheel"><RigidBody/><CircleCollider/><HingeJoint useMotor="true" motorSpeed="90"/></object>
             <object name="Rig"><object name="Post" position="9 0"><RigidBody type="Kinematic"/>
               <HingeJoint connectedBody="Arm" useLimits="true" lowerAngle="-220" upperAngle="-220"/></object>
             <object name="Arm" position="9 0"><RigidBody/><BoxCollider size="0.2 2" offset="0 1"/></object></object>)");
    runSteps(50);
    EXPECT_NEAR(body("Wheel").simulatedAngle(), 90, 0.1);
    EXPECT_NEAR(body("Arm").simulatedAngle(), 140, 2.5);
    named("Rig").setPosition(Vec2(0, 30));
    runSteps(3);
    EXPECT_NEAR(body("Arm").simulatedAngle(), 140, 2.5);
    EXPECT_THAT(placeOf("Arm"), IsNear(Vec2(9, 30), 0.01));
}

TEST_F(JointTest, JointLetsGoWhenItsPartnerIsDestroyed) {
    build(R"(<object name="Hook"><RigidBody type="Kinematic"/></object>
             <object name="Load"><RigidBody/><BoxCollider/><HingeJoint connectedBody="Hook"/></object>)");
    runSteps(60);
    named("Hook").destroy();
    runSteps(25);
    EXPECT_LT(placeOf("Load").y, -1);
}

// Ten of the 11 steps add speed. Kite gains 5 * 0.2 = 1 whatever its mass, and upwards, as the
// area is turned by 90 degrees; a push for each of its colliders would give 2. Moon is 4 from the
// centre: 16 / 16 = 1, divided by the mass 2, gives 0.1 in 0.2 seconds.
TEST_F(EffectorTest, PushesEachBodyInsideOnceAStep) {
    build(R"(<object rotation="90"><BoxCollider isTrigger="true" size="9"/>
               <AreaEffector forceMagnitude="5" scaleByMass="true"/></object>
             <object name="Kite"><RigidBody gravityScale="0" mass="3"/><BoxCollider/><CircleCollider/></object>
             <object position="50 0"><CircleCollider isTrigger="true" radius="9"/>
               <PointEffector forceMagnitude="-16" forceMode="InverseSquared"/></object>
             <object name="Moon" position="54 0"><RigidBody gravityScale="0" mass="2"/><CircleCollider/></object>)");
    runSteps(11);
    EXPECT_THAT(body("Kite").velocity, IsNear(Vec2(0, 1), 1e-3));
    EXPECT_THAT(body("Moon").velocity, IsNear(Vec2(-0.1f, 0), 1e-3));
}

}  // namespace
}  // namespace tq
