/*
 * Builds small scenes of colliders and bodies from text, runs them for a set number of steps and
 * compares queries, places and velocities with values worked out beforehand. Random input comes
 * from generators with fixed seeds, so a failure repeats. Queries are asked straight after a
 * change, since they have to show the present poses, while motion is read after runSteps.
 */
#include "PhysicsTest.h"
#include "platform/geometry/Polygon.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PickBox.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Queries.h"

namespace tq {
namespace {

using ColliderTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Vec2> scatter(Random& random, int count, float extent) {
    std::vector<Vec2> points;
    while (std::ssize(points) < count)
        points.push_back(random.insideUnitCircle() * extent);
    return points;
}

// A point is covered when an odd number of paths contain it. (6, 0) lies in the square alone and
// is covered; (0, 0) lies in the square and in the hole, 2 % 2 is 0, so nothing may be found
// there. A covered point must give the collider once.
TEST_F(ColliderTest, PolygonCoversExactlyWhatItsPathsEnclose) {
    Random random(3);
    const Outline square{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}};
    const Outline hole{{-4, -4}, {4, -4}, {0, 5}};
    // The same ring as square and hole, drawn as a single path that runs in to the hole and back
    // along the same line.
    const Outline frameWithSlit{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}, {-8, -8}, {-4, -4}, {0, 5}, {4, -4}, {-4, -4}};
    auto& polygon = scene().create("Rock").add<PolygonCollider>();
    for (const std::vector<Outline>& paths :
         {std::vector{square, hole}, {frameWithSlit}, {scatter(random, 9, 10)}, {scatter(random, 25, 10)}}) {
        polygon.setPaths(paths);
        for (const Vec2 point : scatter(random, 300, 11)) {
            // So close to an edge rounding may decide either way.
            if (std::ranges::any_of(paths, [&](const Outline& path) { return distanceToOutline(path, point) < 0.05f; }))
                continue;
            const auto around =
                std::ranges::count_if(paths, [&](const Outline& path) { return contains(path, point); });
            EXPECT_EQ(std::ssize(overlapPoint(point)), around % 2) << point.x << " " << point.y;
        }
    }
}

// At 95 units a second a body covers 1.9 in a step of 0.02 seconds, many times the thickness of
// either wall, so looking at the end positions alone would miss it. A and B stop 0.1 from the
// line, half their width; C stops against the box's face at 19.975, near 19.875.
TEST_F(ColliderTest, NothingPassesAThinWallFromEitherSide) {
    build(R"(<object><EdgeCollider points="0 -50, 0 0, 0 50"/></object>
             <object position="20 0"><RigidBody type="Kinematic"/><BoxCollider size="0.05 100"/></object>
             <object name="A" position="-9 5"><RigidBody velocity="95 0"/><BoxCollider size="0.2"/></object>
             <object name="B" position="9 -5"><RigidBody velocity="-95 0"/><CircleCollider radius="0.1"/></object>
             <object name="C" position="9 9"><RigidBody velocity="95 0"/><BoxCollider size="0.2"/></object>)");
    runSteps(20);
    EXPECT_NEAR(placeOf("A").x, -0.1, 0.1);
    EXPECT_NEAR(placeOf("B").x, 0.1, 0.1);
    EXPECT_NEAR(placeOf("C").x, 19.85, 0.1);
}

// In 400 steps the Sled travels 0.83 * 8 = 6.6 units over tiles one unit wide. Without friction a
// change of velocity means that it caught on a seam. The Leg is tilted and meets the seams with a
// corner.
TEST_F(ColliderTest, SlidingIsSmoothAcrossSeams) {
    for (const std::string_view tile :
         {R"(<BoxCollider friction="0"/>)", R"(<EdgeCollider friction="0" points="-.5 .5, 0 .5, .5 .5"/>)",
          R"(<EdgeCollider friction="0" points="-.5 .5, .5 .5, .5 -.5, -.5 -.5, -.5 .5"/>)"}) {
        build(fmt::format(R"(<repeat count="12"><object position="$i -0.5">{}</object></repeat>
            <object name="Sled" position="0 0.51"><RigidBody velocity="0.83 0"/><BoxCollider/></object>
            <object name="Leg" position="2 1.01" rotation="20"><RigidBody velocity="0.83 0" freezeRotation="true"/>
              <BoxCollider size="0.2 2"/></object>)",
                          tile));
        runSteps(400);
        EXPECT_THAT(body("Sled").velocity, IsNear(Vec2(0.83f, 0), 0.01)) << tile;
        EXPECT_THAT(body("Leg").velocity, IsNear(Vec2(0.83f, 0), 0.01)) << tile;
        named("World").destroy();
        runSteps(1);
    }
}

TEST_F(ColliderTest, DegenerateAndNonFiniteInputLeavesTheRestOfTheWorldAlone) {
    const float nan = std::nanf("");
    const float infinity = std::numeric_limits<float>::infinity();
    const std::array oddities{0.f, 1e-30f, 1e-4f, 0.006f, -1.f, 1.f, 3.f, 9e4f, 1e30f, infinity, -infinity, nan};
    Random random(5);
    const auto odd = [&] { return oddities.at(random.Next(0, oddities.size())); };
    const auto oddOrPlain = [&] { return random.value() < 0.25f ? Vec2{odd(), odd()} : Vec2(1); };

    // The mass is automatic for odd numbers, and the hinge is on for 0 and 3. The Ball stands far
    // off and must keep its velocity exactly, which a NaN spreading from the others would spoil.
    build(R"xml(
             <object name="Ball" position="-99000 -99000"><RigidBody gravityScale="0" velocity="0 1"/></object>
             <repeat count="6"><object name="Odd$i"><RigidBody autoMass="$(if(i % 2, 'true', 'false'))"/>
               <BoxCollider/><CircleCollider/><PolygonCollider/><EdgeCollider/><HingeJoint enabled="$(if(i % 3, 'false', 'true'))"/>
             </object></repeat>)xml");
    for (int step = 0; step < 300; ++step) {
        SceneObject& object = named(fmt::format("Odd{}", step % 6));
        std::vector<Vec2> points = scatter(random, random.Next(0, 7), std::abs(odd()));
        for (Vec2& point : points)
            point *= oddOrPlain();
        object.get<PolygonCollider>().setPoints(points);
        object.get<EdgeCollider>().setPoints(points);
        object.get<BoxCollider>().setSize(oddOrPlain());
        object.get<BoxCollider>().setOffset(oddOrPlain());
        object.get<BoxCollider>().density = odd();
        object.get<BoxCollider>().material = {odd(), odd()};
        object.setLocalScale(oddOrPlain());
        object.setLocalPosition(oddOrPlain());
        object.setLocalAngle(oddOrPlain().x);
        auto& rigid = object.get<RigidBody>();
        // Seven shares no factor with the six objects, so each of them becomes kinematic in some
        // round: Odd0 in step 0, Odd1 in step 7.
        rigid.type = step % 7 == 0 ? BodyType::Kinematic : BodyType::Dynamic;
        rigid.mass = odd();
        rigid.gravityScale = odd();
        rigid.linearDrag = odd();
        rigid.velocity = oddOrPlain();
        rigid.angularVelocity = odd();
        rigid.addForceAtPosition(oddOrPlain(), oddOrPlain());
        overlapBox(oddOrPlain(), oddOrPlain());
        raycast(oddOrPlain(), -oddOrPlain());
        nearestSurface(oddOrPlain(), odd());
        runSteps(1);
    }
    EXPECT_EQ(body("Ball").velocity, Vec2(0, 1));
}

TEST_F(ColliderTest, QueriesSeeThePresentPosesByLayerWithoutAStep) {
    build(R"(<object name="Wall" position="10 0" scale="2 20"><BoxCollider/></object>
             <object name="Handle" layer="15"><CircleCollider radius="1" isTrigger="true"/></object>
             <object name="Hidden" layer="15" active="false"><BoxCollider size="50"/></object>)");
    Collider* wall = named("Wall").find<Collider>();
    Collider* handle = named("Handle").find<Collider>();
    // No step follows the move, so the queries have to find the Handle at 5 and not at 0, where it
    // was built. Hidden would reach over the whole scene, but is inactive.
    named("Handle").setPosition(Vec2(5, 0));

    EXPECT_THAT(overlapBox({7, 0}, {5, 1}), ElementsAre(wall, handle));
    EXPECT_THAT(overlapBox({7, 0}, {5, 1}, {.layers = {1U << 15}}), ElementsAre(handle));
    // 0.6 each way from the centre is a distance of 0.85, inside the radius of 1; 0.8 each way is
    // 1.13, outside the circle though inside its bounding square.
    EXPECT_THAT(overlapPoint({5.6f, 0.6f}), ElementsAre(handle));
    EXPECT_THAT(overlapPoint({5.8f, 0.8f}), IsEmpty());
    EXPECT_EQ(raycast({0, 0}, {20, 0})->collider, handle);
    EXPECT_NEAR(raycast({0, 0}, {20, 0}, {.triggers = false})->distance, 9, 1e-4);
    EXPECT_FALSE(raycast({0, 0}, {3, 0}));
    // The nearest point is the corner (11, 10), 3 and 4 away and so at a distance of 5: a reach of
    // 6 finds it and 4.9 does not.
    EXPECT_THAT(nearestSurface({14, 14}, 6)->point, IsNear(Vec2(11, 10), 1e-4));
    EXPECT_FALSE(nearestSurface({14, 14}, 4.9f));
    EXPECT_THAT(wall->bounds().min, IsNear(Vec2(9, -10), 1e-4));
}

TEST_F(ColliderTest, RayPicksTheNearestBoxEvenWhenItIsFlat) {
    build(R"(<object name="Far" position="0 0 5"><PickBox size="40 40 1"/></object>
             <object name="Map" position="2 0" scale="2 2 0"><PickBox size="3 1 1"/></object>)");
    // Scaled to no depth, the Map has a transform without an inverse, yet it must be hit. The ray
    // moves 0.4 sideways for each unit forward, so after 10 units it is at x = 4, within the Map's
    // -1 to 5.
    const auto hit = pickNearestBox({0, 0, -10}, {0.4f, 0, 1});
    EXPECT_EQ(hit->box->object().name, "Map");
    EXPECT_THAT(hit->point, IsNear(Vec2(4, 0), 1e-4));
    EXPECT_EQ(pickNearestBox({0, 1.1f, -10}, {0, 0, 1})->box->object().name, "Far");
    EXPECT_FALSE(pickNearestBox({0, 0, -10}, {0, 0, -1}));
}

}  // namespace
}  // namespace tq
