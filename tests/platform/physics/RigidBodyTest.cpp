/*
 * Checks how bodies get their mass, answer forces and orders to move, follow parents and
 * platforms, fall asleep and wake. Motion is mostly run in frames as long as a step; where the
 * picture between steps matters, runFrames takes shorter ones. The last test runs engines of its
 * own at several frame rates and compares the paths.
 */
#include "PhysicsTest.h"
#include "platform/physics/Queries.h"

namespace tq {
namespace {

using RigidBodyTest = PhysicsTest;

constexpr std::string_view crate = R"(<object name="Crate" position="0 1.02"><RigidBody/><BoxCollider/></object>)";

// Doubled in size, each square has an area of 4. The left one weighs 4 * 0.5 = 2, the mirrored
// polygon 4 and the trigger nothing, 6 in all. The squares stand at x = -2 and 2, so the centre is
// at (-4 + 8) / 6 = 2/3. A force of 300 for one step gives 300 / 6 * 0.02 = 1.
TEST_F(RigidBodyTest, CollidersBelowABodyGiveItsShapeAndAutomaticMass) {
    build(R"(<object position="0 -0.5" scale="20 1"><BoxCollider/></object>
             <object name="Table" position="0 3" scale="2"><RigidBody autoMass="true"/>
               <object position="-1 0"><BoxCollider density="0.5"/></object>
               <object position="1 0" scale="-1 1"><PolygonCollider points="-.5 -.5, -.5 .5, .5 .5, .5 -.5"/></object>
               <object><CircleCollider radius="5" isTrigger="true"/></object>
             </object>)");
    EXPECT_NEAR(body("Table").totalMass(), 6, 1e-3);
    EXPECT_THAT(body("Table").worldCenterOfMass(), IsNear(Vec2(2 / 3.f, 3), 1e-3));
    body("Table").addForce({300, 0});
    runSteps(1);
    EXPECT_NEAR(body("Table").velocity.x, 1, 1e-3);
    runSteps(150);
    EXPECT_NEAR(placeOf("Table").y, 1, 0.03);
}

// One step of the force gives 150 * 0.02 / 2 = 1.5. It acts 1 beside the centre, and the inertia
// is 2 * (9 + 9) / 12 = 3, so the bar turns at 150 / 3 * 0.02 = 1 radian a second. A force that
// stayed on would show in the later steps.
TEST_F(RigidBodyTest, ForceOffTheCentreTurnsAndLastsOneStep) {
    build(R"(<object name="Bar" position="300 0"><RigidBody mass="2" gravityScale="0" angularDrag="0"/>
               <BoxCollider size="3 3"/></object>)");
    body("Bar").addForceAtPosition({0, 150}, {301, 0});
    runSteps(5);
    EXPECT_THAT(body("Bar").velocity, IsNear(Vec2(0, 1.5f), 1e-4));
    EXPECT_NEAR(body("Bar").angularVelocity, radToDeg, 0.05);
}

TEST_F(RigidBodyTest, MovingPlatformsCarryWhatStandsOnThem) {
    const auto order = [](const char* name, float x) {
        body(name).movePosition(named(name).position2D() + Vec2(x, 0));
    };
    // Each case moves the Deck by 0.02 a step, 4 in all; in the last its own -0.01 and the Cart's
    // 0.03 add up to that. The Crate starts at rest and slips until friction has brought it up to
    // speed, so it ends about 0.13 behind.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {R"(<object name="Deck" scale="8 1"><RigidBody type="Kinematic"/><BoxCollider/></object>)",
         [&] { order("Deck", 0.02f); }},
        {R"(<object name="Deck" scale="8 1"><BoxCollider/></object>)",
         [] { named("Deck").setPosition(named("Deck").position2D() + Vec2(0.02f, 0)); }},
        {R"(<object name="Cart" scale="4 2" rotation="180"><RigidBody type="Kinematic"/>
              <object name="Deck" scale="2 0.5"><RigidBody type="Kinematic"/><BoxCollider/></object></object>)",
         [&] { order("Deck", -0.01f), order("Cart", 0.03f); }},
    };
    for (const auto& [platform, move] : cases) {
        SCOPED_TRACE(platform);
        build(platform + std::string(crate));
        eachStep(move);
        runSteps(200);
        EXPECT_NEAR(named("Deck").position().x, 4, 0.03);
        EXPECT_THAT(placeOf("Crate"), IsNear(Vec2(3.87f, 1.01f), 0.05));
        named("World").destroy();
        runSteps(1);
    }
}

TEST_F(RigidBodyTest, TurningParentTakesKinematicChildrenAlongButNotDynamicOnes) {
    build(R"(<object name="Wheel"><RigidBody type="Kinematic" angularVelocity="90"/>
               <object name="Gondola" position="5 0"><RigidBody type="Kinematic"/></object>
               <object name="Shot" position="0 2"><RigidBody gravityScale="0"/></object>
             </object>)");
    runSteps(50);
    EXPECT_THAT(placeOf("Gondola"), IsNear(Vec2(0, 5), 1e-3));
    EXPECT_NEAR(body("Gondola").simulatedAngle(), 90, 0.01);
    EXPECT_THAT(named("Shot").position(), IsNear(Vec2(0, 2), 1e-3));
}

TEST_F(RigidBodyTest, DynamicBodyGoesExactlyWhereItIsToldAndStops) {
    build(R"(<object name="Seeker"><RigidBody linearDrag="3"/><CircleCollider/></object>)");
    body("Seeker").movePosition({0.5f, 0.25f});
    body("Seeker").moveRotation(350);
    runSteps(1);
    EXPECT_THAT(placeOf("Seeker"), IsNear(Vec2(0.5f, 0.25f), 1e-4));
    // One more step shows that the speed used to get there is gone. Of the place only x is
    // compared, as gravity goes on pulling.
    runSteps(1);
    EXPECT_NEAR(placeOf("Seeker").x, 0.5f, 1e-4);
    EXPECT_NEAR(body("Seeker").simulatedAngle(), 350, 1e-2);
}

TEST_F(RigidBodyTest, MovingTheObjectOrItsParentTeleportsWithoutAStreak) {
    build(R"(<object name="Ball"><RigidBody gravityScale="0" velocity="5 0"/></object>)");
    runFrames(7);
    named("World").setPosition(Vec2(0, 100));
    runFrames(1);
    // The move must show at once and in full, not as a place on the way from the old one to the
    // new.
    EXPECT_EQ(named("Ball").position().y, 100);
    named("Ball").setPosition(Vec2(-50, 0));
    runFrames(2);
    EXPECT_THAT(named("Ball").position(), IsNear(Vec2(-50, 0), 0.2));
    EXPECT_EQ(body("Ball").velocity, Vec2(5, 0));
}

// At speed 6 an advance of 0.1 means frames of 1/60 second, shorter than a step. Some frames
// therefore hold no step, and the place shown must be worked out in between.
TEST_F(RigidBodyTest, FramesShowEvenMotionBetweenSteps) {
    build(R"(<object name="Ball"><RigidBody gravityScale="0" velocity="6 0"/></object>)");
    runFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = named("Ball").position().x;
        runFrames(1);
        EXPECT_NEAR(named("Ball").position().x - before, 0.1f, 1e-4);
    }
}

// Asleep, the Crate has a velocity of exactly 0, and each change must wake it. Even the floor made
// thinner moves it far enough: the top drops from 0.5 to 0.05, and the Crate by 0.45.
TEST_F(RigidBodyTest, SleeperWakesWhenItsFootingOrItsWeightChanges) {
    const std::vector<std::function<void()>> changes{
        [] { named("Floor").setActive(false); },
        [] { named("Floor").setPosition(Vec2(50, 0)); },
        [] { named("Floor").setLocalScale(Vec2(8, 0.1f)); },
        [] { body("Crate").gravityScale = -1; },
    };
    for (const auto& change : changes) {
        build(R"(<object name="Floor" scale="8 1"><BoxCollider/></object>)" + std::string(crate));
        runSteps(60);
        ASSERT_EQ(body("Crate").velocity, Vec2());
        change();
        runSteps(20);
        EXPECT_GT(std::abs(placeOf("Crate").y - 1), 0.4);
        named("World").destroy();
        runSteps(1);
    }
}

TEST_F(RigidBodyTest, BodyThatIsNotSimulatedRidesAlongUntilItIs) {
    build(R"(<object name="Carrier"><RigidBody gravityScale="0" velocity="5 0"/>
               <object name="Part"><RigidBody simulated="false"/><BoxCollider/></object></object>)");
    runSteps(50);
    body("Part").simulated = true;
    runSteps(50);
    // x stays at 5: once simulated, the Part falls from rest and takes over none of the Carrier's
    // speed.
    EXPECT_THAT(named("Part").position(), IsNear(Vec2(5, -4.8f), 0.1));
}

/// Where a crate is after each step, while a spinning, growing paddle knocks it about and each frame asks questions.
std::vector<Vec2> tumbleAt(int framesPerSecond) {
    Engine engine(1);
    const SceneObject& world = Template::fromText(R"(<object>
        <object><EdgeCollider points="-9 9, -4 -3, 4 -3, 9 9"/></object>
        <object name="Hub"><RigidBody type="Kinematic" angularVelocity="100"/>
          <object name="Paddle" position="1 0"><BoxCollider size="3 0.3"/></object></object>
        <object name="Crate" position="1 3"><RigidBody/><BoxCollider/></object></object>)")
                                   .instantiate();
    std::vector<Vec2> path;
    scene().create("Script").add<EachStep>().action = [&] {
        // The scale follows the time seen in the step; if that varied with the frame rate, the
        // paths would differ.
        world.findDescendant("Hub")->setLocalScale(Vec2(1 + Time::time() / 20));
        path.push_back(world.findDescendant("Crate")->position2D());
    };
    while (path.size() < 200) {
        engine.runFrame(1.0 / framesPerSecond);
        overlapPoint({});
    }
    // A frame of 1/30 second can hold two steps, so the path may run past 200.
    path.resize(200);
    return path;
}

TEST(PhysicsRepeatabilityTest, MotionIsTheSameAtEveryFrameRate) {
    const std::vector<Vec2> path = tumbleAt(60);
    // Without this the comparison could pass on a Crate that was never knocked about.
    EXPECT_GT(std::abs(path.back().x - 1), 0.1);
    EXPECT_TRUE(path == tumbleAt(30));
    EXPECT_TRUE(path == tumbleAt(144));
}

}  // namespace
}  // namespace tq
