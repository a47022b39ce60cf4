/*
 * Flies the rocket through the real physics and checks how it stands, climbs, turns, lands, loses
 * its legs and meets walls. Tests steer with the engine keys or place the rocket in a chosen pose,
 * run for a while and compare the hull with figures for this ground. One test instead records a
 * scripted flight step by step, to show that neither frame rate nor skin alters it.
 */
#include "RocketTest.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsTest.h"

namespace tq {
namespace {

class RocketFlightTest : public RocketTest {
protected:
    // Signed lean from upright: 350 degrees reads as -10. The left engine alone drives it
    // negative, the right one positive.
    static float tilt() { return deltaAngle(0, hull().simulatedAngle()); }

    /// The body's way through a fixed plan: a hop, a turn each way, and a fall.
    std::vector<Vec2> flyPlan(RocketSkin skin, double framesPerSecond) {
        // The rate has to be set before start, so the game already started by SetUp is started
        // once more.
        options.framesPerSecond = framesPerSecond;
        start();
        runSeconds(0.1);  // The menu, as a player sees it before any level
        std::vector<Vec2> path;
        SceneObject& planner = scene().create("Plan");
        // Runs once per physics step, and the length of the path serves as the step number. Both
        // engines burn in steps 21 to 59, the left alone in 60 to 69, the right alone in 76 to 89,
        // and then the rocket falls. Counting steps rather than seconds keeps the plan the same at
        // any frame rate.
        planner.add<EachStep>().action = [&] {
            const std::size_t step = path.size();
            rocket().setLeftThrust(step > 20 && step < 70);
            rocket().setRightThrust((step > 20 && step < 60) || (step > 75 && step < 90));
            path.push_back(rocket().engineBlockTransform->position2D());
        };
        game().global.rocketSkin = skin;
        loadGround();
        driver->runUntil([&] { return path.size() >= 170; });
        // The action holds a reference to the local path, so it must stop before this function
        // returns.
        planner.setActive(false);
        // A slow frame can hold several steps and overshoot 170; the surplus is cut so that paths
        // can be compared.
        path.resize(170);
        return path;
    }
};

TEST_F(RocketFlightTest, StandsUpOnItsLegsAndThenStandsStill) {
    for (const bool hardcore : {false, true}) {
        game().global.hardcore = hardcore;
        loadGround();
        runSeconds(3);
        const Vec2 place = hull().simulatedPosition();
        EXPECT_THAT(place, IsNear(Vec2(0, standingHeight), 0.03));
        runSeconds(10);
        EXPECT_THAT(hull().simulatedPosition(), IsNear(place, 1e-3));
        EXPECT_NEAR(tilt(), 0, 0.2);
        EXPECT_TRUE(isIntact());
    }
}

TEST_F(RocketFlightTest, RisesStraightOnBothEnginesWheneverItLeavesTheGround) {
    for (const double wait : {0.0, 0.3, 0.7, 3.0}) {
        // Releases the keys held since the previous pass; otherwise the engines would burn during
        // the wait.
        setEngines(false, false);
        loadGround();
        runSeconds(wait);
        setEngines(true, true);
        runSeconds(2.5);
        EXPECT_NEAR(hull().simulatedPosition().y, 44, 4) << wait;
        EXPECT_NEAR(hull().simulatedPosition().x, 0, 0.5) << wait;
        EXPECT_NEAR(tilt(), 0, 1) << wait;
        EXPECT_FALSE(rocket().isLegsDeployed);
    }
}

TEST_F(RocketFlightTest, AnswersOneEngineAtOnceAndCanBeCaughtAgain) {
    loadGround();
    launch({0, 100});
    setEngines(true, false);
    runSeconds(0.15);
    EXPECT_LT(hull().angularVelocity, -10);
    EXPECT_TRUE(rocket().leftFireParticleSystem->isPlaying());
    EXPECT_FALSE(rocket().rightFireParticleSystem->isPlaying());
    driver->runUntil([] { return tilt() < -35; });

    for (int decision = 0; decision < 40; ++decision) {
        // Steers by the lean expected half a second ahead. At -35 degrees and -40 per second that
        // is -55, so only the right engine fires; between -4 and 4 both do. Steering by the
        // present lean alone would swing past upright.
        const float comingTilt = tilt() + 0.5f * hull().angularVelocity;
        setEngines(comingTilt > -4, comingTilt < 4);
        runSeconds(0.1);
    }
    EXPECT_NEAR(tilt(), 0, 6);
    EXPECT_GT(hull().simulatedPosition().y, 100);
}

TEST_F(RocketFlightTest, TakesEveryLandingUpToItsRatedSpeed) {
    const std::vector<std::pair<float, float>> driftsAndTilts{{0, 0}, {0, -4}, {0, 10}, {1.5f, 0}, {-1, 4}};
    for (const bool hardcore : {false, true}) {
        game().global.hardcore = hardcore;
        for (const auto& [drift, lean] : driftsAndTilts) {
            // touchDown lowers the starting speed to suit the gap, so the legs meet the ground
            // equally fast after falls of different length.
            for (const float gap : {0.03f, 0.06f, 0.09f}) {
                touchDown({drift, hardcore ? 2.5f : 4}, lean, gap);
                runUntilEnd();
                EXPECT_TRUE(game().isLevelWon && isIntact()) << hardcore << " " << drift << " " << lean << " " << gap;
            }
        }
    }
}

TEST_F(RocketFlightTest, LosesItsLegsOnAHardLandingAndSoonerInHardcore) {
    // Lands at the given sinking speed and returns how many legs still hang on their joints. A
    // speed of 6 must spare both normally but not in hardcore.
    const auto legsAfter = [&](bool hardcore, float speed) {
        game().global.hardcore = hardcore;
        touchDown({0, speed});
        runSeconds(0.3);
        return legCount();
    };
    EXPECT_EQ(legsAfter(false, 6), 2);
    EXPECT_LT(legsAfter(false, 10), 2);
    EXPECT_LT(legsAfter(true, 6), 2);
}

TEST_F(RocketFlightTest, DropsTheSecondLegAndStillWinsOnItsEngineBlock) {
    loadGround();
    runSeconds(2);
    launch({0, 300});
    // Only the left joint is weakened. The right leg must then drop by itself between 2.4 and 2.6
    // s later, with sparks beforehand, and be thrown to the right.
    rocket().LeftLegHingeJoint->breakForce = 0;
    runSeconds(2.4);
    EXPECT_EQ(legCount(), 1);
    EXPECT_TRUE(rocket().rightLegSparkAutoDropPS->isPlaying());
    runSeconds(0.2);
    EXPECT_EQ(legCount(), 0);
    EXPECT_FALSE(rocket().rightLegSparkAutoDropPS->isPlaying());
    EXPECT_GT(named("legRight").get<RigidBody>().velocity.x, 7);

    runSeconds(0.5);
    // Without legs the rocket rests on its engine block, hence the lower height.
    launch({40, sittingHeight + 0.05f}, {0, -2.5f}, 2);
    runUntilEnd();
    EXPECT_TRUE(game().isLevelWon);
    EXPECT_FALSE(rocket().isRocketExploded);
}

TEST_F(RocketFlightTest, NeverPassesAThinWallAtTopSpeed) {
    for (const std::string_view wall :
         {R"(<EdgeCollider points="0 -99, 0 99"/>)", R"(<BoxCollider size="0.05 200"/>)"}) {
        for (const float lean : {0.f, 40.f, 90.f, -90.f}) {
            loadGround(fmt::format(R"(<object position="20 150">{}</object>)", wall));
            // One below the top speed, so that the wall and not the speed limit ends the flight.
            // The start shifts slightly with the lean, from 9.1 to 10.4.
            launch({10 + lean / 100, 150}, {rocket().maxRocketVelocity - 1, 0}, lean);
            runSeconds(1);
            EXPECT_TRUE(rocket().isRocketExploded);
            // The wall stands at x = 20. The engine block and the legs are checked too, since a
            // part could slip through even where the hull is stopped.
            for (const auto& part : {rocket().engineBlockCollider, rocket().leftLegCollider, rocket().rightLegCollider})
                EXPECT_LT(part->bounds().center().x, 20) << wall << lean;
        }
    }
}

TEST_F(RocketFlightTest, FliesTheSameAtEveryFrameRateAndInEverySkin) {
    const std::vector<Vec2> path = flyPlan(RocketSkin::UsualSkin, 60);
    // Guards the comparison below: paths of a rocket that never moved would be equal as well.
    EXPECT_GT(glm::distance(path.front(), path[100]), 5);
    const std::vector<std::pair<RocketSkin, double>> others{
        {RocketSkin::UsualSkin, 30},   {RocketSkin::UsualSkin, 144}, {RocketSkin::CosmicSkin, 60},
        {RocketSkin::RainbowSkin, 60}, {RocketSkin::AngelSkin, 60},  {RocketSkin::TelekineticSkin, 60},
        {RocketSkin::SteamSkin, 60}};
    for (const auto& [skin, rate] : others) {
        // Compares without tolerance, so a difference in the last digit at any of the 170 steps
        // fails.
        EXPECT_TRUE(flyPlan(skin, rate) == path) << static_cast<int>(skin) << " at " << rate;
        EXPECT_EQ(rocket().rocketType, skin);
    }
}

TEST_F(RocketFlightTest, LegsComeOutWhereTheSettingSays) {
    struct Case {
        LegDeployment setting;
        bool onPlatform;
        bool aboveSite;
    };
    for (const Case& c : {Case{LegDeployment::Auto, true, true}, Case{LegDeployment::Manual, false, false},
                          Case{LegDeployment::AutoAboveLandingSite, false, true}}) {
        game().global.legDeployment = c.setting;
        loadGround();
        runSeconds(2);
        // On its legs the origin is 3.66 up and on the engine block 2.82, so 3.5 tells whether the
        // legs came out.
        EXPECT_EQ(hull().simulatedPosition().y > 3.5f, c.onPlatform);
        EXPECT_TRUE(isIntact());
        launch({40, 9});
        runSeconds(0.1);
        EXPECT_EQ(rocket().isLegsDeployed, c.aboveSite);
        launch({40, 30});
        runSeconds(0.1);
        EXPECT_FALSE(rocket().isLegsDeployed);
    }
}

}  // namespace
}  // namespace tq
