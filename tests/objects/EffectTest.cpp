/*
 * Small scenes are built from XML text, run for a number of steps or seconds, and then judged by
 * what the effect scripts leave behind: line points, material numbers, particle state, loudness
 * and positions. Objects are found again by the names given in the XML, so the two must agree. The
 * pool tests take an object, give it back and take it again from a pool that holds one, so state
 * left over from the first use would show in the second. Faulty settings are tested by the error
 * that loading them throws.
 */
#include "core/helpers/ObjectPool.h"
#include "objects/ObjectTest.h"
#include "objects/decor/DissolveController.h"
#include "objects/effects/LineRendererGravityAnimatedScript.h"
#include "objects/effects/NoiseBallScript.h"
#include "objects/effects/Spawning.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "support/Sound.h"

namespace tq {
namespace {

using Effects = ObjectTest;

TEST_F(Effects, AGravityLineFollowsItsCurveAndFadesFromWhereItIs) {
    build(R"(<object name="A"/> <object name="B" position="0 4"/> <object name="C" position="4 4"/>
             <object name="D" position="4 0"/>
             <object name="Line">
               <LineRenderer/>
               <LineRendererGravityAnimatedScript material="gravity-line" pointNumber="3" SetPositionFromTransforms="true"
                                                  p1="A" p2="B" p3="C" p4="D"/>
             </object>)");
    const auto& line = the<LineRenderer>("Line");
    auto& script = the<LineRendererGravityAnimatedScript>("Line");
    const auto intensity = [&] { return line.material->number("_ColorAnimationIntensity"); };
    runSteps(1);
    // Three points sample the curve at t = 0, 0.5 and 1. The middle of the cubic through A, B, C
    // and D is x = (3*4 + 4) / 8 = 2 and y = (3*4 + 3*4) / 8 = 3, so the line passes below B and C
    // without touching them.
    EXPECT_THAT(line.points, testing::ElementsAre(IsAt(0, 0), IsAt(2, 3), IsAt(4, 0)));

    script.fade(false);
    runSteps(3);
    // No step runs between turning the fade round and reading the intensity, so a fade that began
    // again from 0 or 1 would miss 0.6.
    script.fade(true);
    EXPECT_NEAR(intensity(), 0.6f, 0.01f);
    // The fade must work on the line's own material: the shared one still reads 1, so other users
    // of it would not dim.
    EXPECT_EQ(Material::shared("gravity-line")->number("_ColorAnimationIntensity"), 1);
    play(0.3f);
    EXPECT_TRUE(line.enabled());
    script.fade(false);
    play(0.3f);
    // A finished fade-out has to switch the line off and end its coroutine; either one left on
    // fails the check.
    EXPECT_FALSE(line.enabled() || script.FadeInOutCoroutineIsRunning());
}

TEST_F(Effects, ALineIsStrungThroughItsObjectsAndOutlivesOne) {
    build(R"(<object name="A" position="1 2"/> <object name="B"/>
             <object name="Rope"><LineRenderer/><LineRendererScript objects="A B"/></object>)");
    runSteps(1);
    // A has been read once before it goes. Its point then stays at the last place, (1, 2), while
    // B's point still follows B to (5, 0).
    named("A").destroy();
    named("B").setPosition(Vec2(5, 0));
    runSteps(2);
    EXPECT_THAT(the<LineRenderer>("Rope").points, testing::ElementsAre(IsAt(1, 2), IsAt(5, 0)));
}

TEST_F(Effects, ACurveAnswersInTheWorld) {
    const SceneObject& frame = spawn(R"(<object position="10 0" rotation="90" scale="2"/>)");
    const BezierCurve curve;
    // Taking away the frame's shift of 10, its quarter turn and its scale of 2 leaves the local
    // point (2.5, 0) and the local velocity (3, 0). The velocity is turned and scaled but not
    // shifted, or its x would be 10.
    EXPECT_THAT(curve.GetPoint(frame, 0.5f), IsAt(10, 5));
    EXPECT_THAT(curve.GetVelocity(frame, 0.5f), IsAt(0, 6));
}

TEST(NoiseBall, EachCornerKnowsTheOtherTwoOfItsTriangle) {
    const Mesh ball = NoiseBallMesh::GenerateMesh(1);
    ASSERT_EQ(ball.vertexCount(), 240U);
    // Corner 5 is the last of the second triangle, made of corners 3, 4 and 5, so its two channels
    // must hold the positions of 3 and 4. The 240 vertices are 80 triangles with three corners
    // each.
    EXPECT_EQ(ball.channels[0][5], ball.positions[3]);
    EXPECT_EQ(ball.channels[1][5], ball.positions[4]);
}

TEST_F(Effects, AReusedNoiseBallPlaysInFull) {
    auto& pool = spawn(R"(<object><ObjectPool maxPoolSize="1"/></object>)").get<ObjectPool>();
    // The second run must read the same as the first: full radius at 1 s, half of it at 1.6 s,
    // field and motes off by 2.2 s, and the blast back in the pool by 3 s. Anything not reset on
    // reuse breaks the second round.
    for (int run = 0; run < 2; ++run) {
        SceneObject& blast = takeOrCreate(&pool, Template("effects/blast-black"), {}, {}, nullptr);
        armEffect(blast, &pool);
        const auto radius = [&] { return blast.get<MeshRenderer>().material->number("_Radius"); };
        const auto isAtWork = [] { return named("Field").activeSelf() && the<ParticleSystem>("Motes").isPlaying(); };
        play(1);
        EXPECT_FLOAT_EQ(radius(), 2.2f);
        EXPECT_TRUE(isAtWork());
        play(0.6f);
        EXPECT_NEAR(radius(), 1.1f, 0.06f);
        play(0.6f);
        EXPECT_FALSE(isAtWork());
        play(0.8f);
        EXPECT_EQ(pool.size(), 1);
    }
}

TEST_F(Effects, APooledBodyComesBackAtRest) {
    auto& pool = spawn(R"(<object><ObjectPool maxPoolSize="1"/></object>)").get<ObjectPool>();
    const Template prefab = Template::fromText(R"(<object><RigidBody gravityScale="0"/></object>)");
    SceneObject& first = takeOrCreate(&pool, prefab, {}, {}, nullptr);
    first.get<RigidBody>().velocity = {5, 1};
    first.get<RigidBody>().angularVelocity = 90;
    play(0.1f);
    returnOrDestroy(first, &pool);
    play(0.1f);
    SceneObject& again = takeOrCreate(&pool, prefab, Vec3(3, 0, 0), {}, nullptr);
    // Without this check a newly made body, which is at rest anyway, would let the test pass
    // without any reuse.
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.get<RigidBody>().velocity, Vec2(0));
    EXPECT_EQ(again.get<RigidBody>().angularVelocity, 0);
}

TEST_F(Effects, ADissolveWaitsRunsAndEndsOnItsLastValue) {
    auto& dissolve = spawn(R"(<object active="false"><DissolveController dissolveMaterial="dissolve"/></object>)")
                         .get<DissolveController>();
    // The object starts inactive, yet the dissolve has to run. The level holds 1 for the delay of
    // 0.5 s, then falls by 1 a second: 0.5 at 1 s and 0 at 1.5 s. It is still expected at 0 at 2
    // s, and at exactly -1 once the run is over.
    dissolve.Show(1, -1, 2, 0.5f);
    for (const float level : {1.f, 0.5f, 0.f, 0.f}) {
        play(0.5f);
        EXPECT_NEAR(dissolve.dissolveMaterial->number("_Level"), level, 0.03f);
    }
    play(0.6f);
    EXPECT_EQ(dissolve.dissolveMaterial->number("_Level"), -1);
}

TEST_F(Effects, FireworksSoundWhenAShellBurstsInEachCycle) {
    spawn(R"(<object>
               <ParticleSystem duration="6" startLifetime="1"><burst time="0.5" count="1"/></ParticleSystem>
               <AudioSource/><FireworksAudioScript audioSource="." explodeSounds="effects/click"/>
             </object>)");
    // The shell is born at 0.5 s and lives 1 s, so it bursts at 1.5 s: silence up to 1.4 s, sound
    // between 1.4 and 1.7 s. The three plays add up to the duration of 6 s, which puts the second
    // round at the same points of the next cycle.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_EQ(Sound::of([&] { play(1.4f); }).peak(), 0);
        EXPECT_GT(Sound::of([&] { play(0.3f); }).peak(), 0.01f);
        play(4.3f);
    }
}

TEST_F(Effects, ParticleMeshesCarryTheirColoursInTheChannels) {
    build(R"(<repeat count="2"><object name="Disc$i"><ParticleSystem/><SetCircleMeshToParticle/></object></repeat>
             <object name="Cube"><ParticleSystem/><LandingParticleColorizeCube3D frontColor="#FF000000"/></object>)");
    runSteps(1);
    // The comparison is of pointers: both discs must use one mesh, not two equal ones.
    EXPECT_EQ(the<ParticleSystem>("Disc0").mesh, the<ParticleSystem>("Disc1").mesh);
    EXPECT_EQ(the<ParticleSystem>("Disc0").mesh->channels[1].front().y, 0);
    const Mesh& cube = *the<ParticleSystem>("Cube").mesh;
    std::vector<float> depthsOfRed;
    for (std::size_t i = 0; i < cube.positions.size(); ++i)
        if (cube.channels[0][i] == Vec3(1, 0, 0))
            depthsOfRed.push_back(cube.positions[i].z);
    // Exactly four vertices are red and all lie at z = -0.5, so the front face has corners of its
    // own and shares none with its neighbours.
    EXPECT_EQ(depthsOfRed, std::vector(4, -0.5f));
}

TEST_F(Effects, ImpossibleValuesAreRefusedInTheObjectsName) {
    for (
        const char* component : {
            R"(<RocketGeneratorScript GenerationPlaceTransform="." EnemyRocketPrefab="kit/mine" GenerationTime="0"/>)",
            R"(<FollowRocketScript ForceRadius="0"/>)",
            R"(<FadingPlatformScript timeToFade="0"/>)",
            R"(<LineRendererGravityAnimatedScript pointNumber="1"/>)",
            R"(<MuzzleFlash flashHolder="."/>)",
            R"(<MoveRotatePlatformScript centerObject="." pivotObject="." ReverseOnTriggerDeactivateSpeedMultiplier="0"/>)",
        }) {
        // The matcher calls the lambda itself to catch the error, so building must wait until
        // then. The message has to hold the object's path, which tells a level's author where the
        // bad value is.
        const auto load = [&] { build(fmt::format(R"(<object name="Faulty">{}</object>)", component)); };
        EXPECT_THAT(load, testing::ThrowsMessage<Error>(testing::HasSubstr("Level/Faulty"))) << component;
    }
}

TEST_F(Effects, DecorationsBobJerkAndFollow) {
    build(R"(<object name="Buoy" position="5 0"><BounceTransform m_Height="2"/></object>
             <object name="Hand" position="3 0">
               <TransformRotationCycler pivotPoint="On" amplitude="0" offset="90"/>
             </object>
             <object name="Smoke"><FollowObject objectToFollow="Buoy" DestroyIfFollowObjectNull="true"/></object>)");
    play(2.5f);
    EXPECT_THAT(placeOf("Buoy"), IsAt(5, 2));
    EXPECT_THAT(placeOf("Smoke"), IsAt(5, 1.3f));
    // With an amplitude of 0 there is no swing, so the offset alone carries the hand from (3, 0)
    // to the opposite side.
    EXPECT_THAT(placeOf("Hand"), IsAt(-3, 0));
    named("Buoy").destroy();
    runSteps(2);
    EXPECT_FALSE(scene().findObject("Smoke"));
}

TEST_F(Effects, AModelComesToFaceTheWayItMoves) {
    build(R"(<object name="Bird">
               <LookAtMovingDirectionScript ForwardDirectionObject="Beak" TimeForFullRotation="0.1"/>
               <object name="Beak" position="1 0"/>
             </object>)");
    for (int i = 0; i < 50; ++i) {
        // The bird has no body and is moved by its position alone, so its heading can only come
        // from the change between steps. The beak, one unit ahead as its child, shows which way it
        // faces.
        named("Bird").setPosition(placeOf("Bird") + Vec2(-0.1f, 0));
        runSteps(1);
    }
    EXPECT_THAT(placeOf("Beak") - placeOf("Bird"), IsAt(-1, 0));
}

}  // namespace
}  // namespace tq
