/*
 * Kit pieces are loaded around the game's real rocket, time is run, and the outcome is read from
 * the rocket, the game state or the pieces' own scripts. Most tests begin with loadGround and some
 * then place the rocket with launch; where a test loops over cases, each case loads its ground
 * anew. Zones that only serve as switches are fired directly instead of being flown into. Later
 * tests leave the rocket aside and check the arithmetic of movers, dragons and generators.
 */
#include "core/rocket/RocketTest.h"
#include "objects/ObjectTest.h"
#include "objects/enemies/DragonEnemyScript.h"
#include "objects/enemies/EnemyRocketScript.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace tq {
namespace {

/// Level objects acting on the real rocket, which starts standing at the origin.
class Encounters : public RocketTest {
protected:
    static Vec2 rocketPlace() { return rocket().RocketBody->position2D(); }
    // Emits the zone's callback by hand, so nothing has to touch it; the named object must carry a
    // TriggerScript.
    static void fire(std::string_view zone) { named(zone).get<TriggerScript>().m_callbackOnTrigger.emit(); }

    // Stops at the moment of the crash and gives false if the limit, in seconds, passes without
    // one.
    bool crashesWithin(double limit) {
        return driver->runUntil([] { return rocket().isRocketExploded; }, limit);
    }
};

TEST_F(Encounters, AZoneBurstsAndOpensADoor) {
    loadGround(R"(<object name="Key" template="kit/zone-good" position="0 30"/>
                  <object template="kit/door" position="20 7" start="Key"/>)");
    runSeconds(1);
    EXPECT_THAT(named("Slab").position(), IsAt(20, 7));
    launch({0, 30});
    runSeconds(0.2);
    EXPECT_FALSE(scene().findObject("Key"));
    EXPECT_EQ(named("ZoneBurst").get<ParticleSystem>().particleCount(), 40);
    runSeconds(1.6);
    // The slab has risen by 14 although the zone that started it is already gone, so the door must
    // not depend on Key staying alive.
    EXPECT_THAT(named("Slab").position(), IsAt(20, 21));
}

TEST_F(Encounters, APlatformCarriesTheRocket) {
    loadGround(R"(<object name="Go"><TriggerScript/></object>
                  <object template="kit/mover" position="0 20" travel="12 9" period="12" pause="2" start="Go">
                    <object template="kit/machinery" size="12 2"/>
                  </object>)");
    runSeconds(2);
    // The platform's centre is at 20 and it is 2 high, so its top is at 21. Adding that to where
    // the rocket rests on the ground stands it on the platform.
    const Vec2 standing = rocketPlace() + Vec2(0, 21);
    launch(standing);
    runSeconds(0.5);
    fire("Go");
    // With a period of 12 and pauses of 2, each way takes 4 s. After 5 s the platform is resting
    // at the far end, so the rocket should have moved by the whole travel.
    runSeconds(5);
    EXPECT_THAT(rocketPlace() - standing, IsNear(12, 9, 0.5f));
    EXPECT_TRUE(isIntact());
}

TEST_F(Encounters, ATeleportPutsAFallingRocketOnItsTargetAtRest) {
    loadGround(R"(<object template="kit/teleport" position="0 40" to="60 10"/>)");
    runSeconds(2);
    launch({0, 52}, {0, -15});
    // Running stops as soon as the rocket has jumped, before it can fall far from the target,
    // which allows the tight tolerance. The target is the teleport's place plus its offset: (0,
    // 40) + (60, 10) = (60, 50).
    ASSERT_TRUE(driver->runUntil([] { return rocketPlace().x > 30; }, 2));
    EXPECT_THAT(rocketPlace(), IsNear(60, 50, 0.1f));
    runSeconds(0.1);
    // A tenth of a second of falling adds little speed; had the 15 from before the jump been kept,
    // this would fail.
    EXPECT_LT(glm::length(hull().velocity), 1.5f);
    EXPECT_TRUE(isIntact());
}

TEST_F(Encounters, EachHazardWrecksARocketThatWaits) {
    for (const char* hazard : {
             R"(template="kit/generator" position="-18 16" period="1")",
             R"(template="kit/generator" position="-18 16" period="1" color="blue" rotation="-120")",
             R"(template="kit/cannon" position="25 1" aim="180")",
             R"(template="kit/mine" position="8 9")",
             R"(template="kit/dragon" position="-20 30")",
             R"(template="kit/dragon" position="-20 -30" ghost="true")",
             R"(template="kit/stalactite" position="0 25")",
             R"(template="kit/press" position="0 18" rotation="180" travel="12")",
             R"(template="kit/destroy-zone" position="0 4" size="20 0.5")",
         }) {
        loadGround(fmt::format("<object {}/>", hazard));
        EXPECT_TRUE(crashesWithin(10)) << hazard;
        // The hazard runs on for a moment against the wreck before the next ground is loaded.
        runSeconds(0.5);
    }
}

TEST_F(Encounters, AnEnemyWrecksTheRocketByALegOnlyWhileThatIsAttached) {
    for (const bool attached : {true, false}) {
        loadGround();
        runSeconds(2);
        if (!attached)
            rocket().LeftLegHingeJoint->destroy();
        // A frame passes so that the joint's destruction has taken effect before the collision is
        // reported.
        runFrames(1);
        SceneObject& enemy = Template("kit/enemies/rocket-red").instantiate(Vec3(0, 50, 0));
        // The collision is handed over directly while the enemy is 50 units up, so the leg's
        // collider is the only contact that can decide the result. The enemy is used up in both
        // cases.
        enemy.get<EnemyRocketScript>().onCollisionEnter({enemy.get<Collider>(), *rocket().leftLegCollider, {}, {}});
        EXPECT_EQ(rocket().isRocketExploded, attached);
        EXPECT_TRUE(enemy.isBeingDestroyed());
    }
}

TEST_F(Encounters, AShedLegSetsOffNoTrap) {
    loadGround(
        R"(<object template="kit/destroy-zone" position="0 50"/><object template="kit/teleport" position="0 40"/>)");
    // This leg has the tag, a body and a collider but belongs to no rocket. It drops from above
    // both traps, and neither may act on the rocket standing below.
    Template::fromText(R"(<object tag="rocketLeg"><RigidBody/><BoxCollider/></object>)").instantiate(Vec3(0, 52, 0));
    EXPECT_FALSE(crashesWithin(2.2));
    EXPECT_LT(rocketPlace().x, 10);
}

TEST_F(Encounters, FieldsLiftTheRocketAndWidenTheView) {
    loadGround(R"(<object template="kit/gravity-zone" position="0 20" size="20 40" pull="0 14"/>
                  <object template="kit/camera-zone" position="0 60" size="20 100" view="30" time="1"/>
                  <object template="kit/tether" position="10 20"/>)");
    runSeconds(3.5);
    EXPECT_GT(rocketPlace().y, 20);
    EXPECT_TRUE(isIntact());
    EXPECT_EQ(game().currentLandscapeCameraSize, 30);
    const auto& line = named("GravityLine").get<LineRenderer>();
    ASSERT_TRUE(line.enabled());
    // The line ends at the tether's own place and begins at the rocket, within 0.6.
    EXPECT_THAT(line.points.back(), IsAt(10, 20));
    EXPECT_LT(glm::distance(Vec2(line.points.front()), rocketPlace()), 0.6f);

    rocket().ReplaceRocketBodyWithPieces();
    runSeconds(0.3);
    EXPECT_FALSE(line.enabled());
}

TEST_F(Encounters, ADragonSplitsIntoPiecesThatPullByTheirLengths) {
    loadGround(R"(<object name="Cut"><TriggerScript/></object>
                  <object name="Dragon" template="kit/dragon" position="-60 60" segments="5" cut="Cut">
                    <DragonEnemyScript ForcePerEachDragonSegment="100"/>
                  </object>)");
    const auto pulls = [] {
        std::vector<float> forces;
        // A mover that is switched off counts as 0, whatever force it last held.
        for (const auto& mover : named("Dragon").get<DragonEnemyScript>().FollowRocketScriptArray)
            forces.push_back(mover->enabled() ? mover->currentForce : 0);
        return forces;
    };
    runSeconds(0.5);
    EXPECT_THAT(pulls(), testing::ElementsAre(500, 0, 0, 0, 0));
    fire("Cut");
    runSeconds(0.1);
    // The cut leaves pieces of two and three segments. The first mover of each pulls with 100 per
    // segment, 200 and 300, so the total stays 500.
    EXPECT_THAT(pulls(), testing::ElementsAre(200, 0, 300, 0, 0));
}

TEST_F(Encounters, ADragonTakesItsPartsFromItsListsWhereItHasAny) {
    loadGround(R"(<object name="Dragon" template="kit/dragon" position="-60 60" segments="4">
                    <DragonEnemyScript RB2DArray="Segment0 Segment1 Segment2" FixedJoint2DArray="Segment1 Segment2"
                                       FollowRocketScriptArray="Segment0 Segment1 Segment2" ForcePerEachDragonSegment="10"/>
                  </object>)");
    // The lists name three of the four segments. Breaking Segment1's joint parts them into one and
    // two, hence 10 and 20; if the fourth were counted, the second piece would pull with 30.
    named("Segment1").get<FixedJoint>().destroy();
    runSeconds(0.1);
    EXPECT_EQ(named("Segment0").get<FollowRocketScript>().currentForce, 10);
    EXPECT_EQ(named("Segment1").get<FollowRocketScript>().currentForce, 20);
}

TEST_F(Encounters, OnlyTheFirstChaptersCannonballsDarkenWithItsPlatforms) {
    // If this material were null, a ball with no material would count as a match below.
    ASSERT_TRUE(game().PlatformAmbientImitationMaterial);
    for (const int pack : {1, 2}) {
        loadGround(R"(<object template="kit/cannon" position="25 1" phase="1"/>)");
        game().currentLevelPackId = pack;
        runSeconds(0.2);
        EXPECT_EQ(named("Cannonball").get<SpriteRenderer>().material == game().PlatformAmbientImitationMaterial,
                  pack == 1);
    }
}

TEST_F(Encounters, AMoverIsDrivenByItsMode) {
    // The rocket is 1000 away, a quarter of the radius of 4000, and full force gives a speed of 2.
    // Linear leaves 1 - 0.25 = 0.75 of it, or 1.5, and Squared 0.75 * 0.75, or 1.125.
    // InverseLinear gives 0.25 of it, or 0.5, and InverseSquared 0.0625, or 0.125. A force that
    // grows over the whole second averages half, so 1. In Object mode with no object named,
    // nothing pulls.
    const std::pair<const char*, float> speedsAfterASecond[] = {
        {R"(moveMode="Force" Force="100")", 2},
        {R"(moveMode="Force" Force="100" TimeToGetFullForce="1")", 1},
        {R"(moveMode="Force" Force="100" ForceRadius="4000" forceMode="Linear")", 1.5f},
        {R"(moveMode="Force" Force="100" ForceRadius="4000" forceMode="Squared")", 1.125f},
        {R"(moveMode="Force" Force="100" ForceRadius="4000" forceMode="InverseLinear")", 0.5f},
        {R"(moveMode="Force" Force="100" ForceRadius="4000" forceMode="InverseSquared")", 0.125f},
        {R"(moveMode="Impulse" Force="3")", 3},
        {R"(moveMode="Impulse" Force="3" followMode="RocketOpposite")", -3},
        {R"(moveMode="Impulse" Force="3" followMode="ObjectOnStart" followObject="Site")", 3},
        {R"(moveMode="Force" Force="100" followMode="Object")", 0},
    };
    for (const auto& [settings, speed] : speedsAfterASecond) {
        loadGround(fmt::format(
            R"(<object position="-1000 3"><RigidBody gravityScale="0"/><FollowRocketScript {}/></object>)", settings));
        runSeconds(1);
        EXPECT_NEAR(game().loadedLevel->findInChildren<RigidBody>()->velocity.x, speed, 0.06f) << settings;
    }
}

TEST_F(Encounters, AGeneratorKeepsItsScheduleAndStopsAtItsLimit) {
    loadGround(R"(<object template="kit/generator" position="0 80" range="200" period="2" limit="3" turn="0">
                    <object name="Launcher"><RocketGeneratorScript delay="1"/></object>
                  </object>)");
    const auto& generator = named("Launcher").get<RocketGeneratorScript>();
    runSeconds(1.9);
    // Readings fall at 1.9, 3.9, 5.9, 7.9 and 9.9 s. Launches at about 3, 5 and 7 s, a period
    // after the delay and then every period, lie well between them; the repeated 3 shows the limit
    // holding.
    for (const int launched : {0, 1, 2, 3, 3}) {
        EXPECT_EQ(generator.generatedOverall, launched);
        runSeconds(2);
    }
    EXPECT_EQ(generator.ProgressBarTransform->localScale().x, 1);
}

TEST_F(Encounters, AnEnemyThatWaitsOccupiesItsGenerator) {
    loadGround(R"(<object name="Launcher" template="kit/enemies/launcher" position="0 80" scale="3">
                    <RocketGeneratorScript EnemyRocketPrefab="kit/mine" ActivateTrigContEnterList=""/>
                  </object>)");
    const auto& generator = named("Launcher").get<RocketGeneratorScript>();
    runSeconds(4);
    EXPECT_EQ(generator.generatedOverall, 1);
    EXPECT_TRUE(generator.TelekineticPSArray.front()->isPlaying());
    // No time runs after the release, so the generator must be freed and its particles stopped
    // within this call.
    named("Mine").get<FollowRocketScript>().TriggerActivate();
    EXPECT_FALSE(generator.occupied || generator.TelekineticPSArray.front()->isPlaying());
}

TEST_F(Encounters, RunningGeneratorsMakeNoObjectsOnceTheirPoolsAreFull) {
    loadGround();
    game().LoadLevel(Template("bench/generators"));
    runSeconds(10);
    // Inactive components are included, so that objects waiting in a pool are counted too.
    const auto all = [] { return game().loadedLevel->findAllInChildren<Component>(Include::Inactive); };
    const std::vector<Component*> before = all();
    const std::vector<Ref<Component>> watched(before.begin(), before.end());
    runSeconds(10);
    EXPECT_EQ(all().size(), before.size());
    // An equal count could hide one object destroyed and another made. A Ref reads null once its
    // component is gone, so no nulls means that the very same components are still there.
    EXPECT_EQ(std::ranges::count(watched, nullptr, &Ref<Component>::get), 0);
    // Shows that the generators really were launching, since idle ones would pass the checks
    // above.
    EXPECT_GT(scene().find<RocketGeneratorScript>()->generatedOverall, 25);
}

}  // namespace
}  // namespace tq
