/*
 * Pieces of the level kit are built from their templates, run on their own and checked against
 * their timetables, paths and breakage. Switches named On and Area are worked by the fixture's
 * helpers, and time is advanced by play or by single steps. Expected values follow from the
 * attributes in the XML, so changing one means working out the other again.
 */
#include "objects/ObjectTest.h"
#include "objects/triggers/Destroyers.h"
#include "platform/physics/RigidBody.h"

namespace tq {
namespace {

class MovingKit : public ObjectTest {
protected:
    // Searches only below the named piece, since several pieces in a scene can each have a part
    // called Load.
    static SceneObject& loadOf(std::string_view piece) { return *Ref(named(piece).findDescendant("Load")); }
};

// Nothing is compared here: the test fails if loading or running a piece throws in one of the
// twenty pairs of theme and sheet.
TEST_F(MovingKit, EveryPieceRunsInEveryTheme) {
    for (const char* theme : {"earth", "mars", "dark", "depth"}) {
        for (const char* sheet : {"wrappers", "machines", "hazards", "fields", "guns"}) {
            SceneObject& pieces = spawn(fmt::format(R"(<object template="kit-sheets/{}" theme="{}"/>)", sheet, theme));
            play(1.2f);
            pieces.destroy();
        }
    }
}

TEST_F(MovingKit, AMoverKeepsItsTimetableAndResumesWhereItStopped) {
    // The quarter turn makes the travel (0, 8). A cycle is 2 s out, 1 s of rest, 2 s back and 1 s
    // of rest. Phase 0.5 starts it at 3 s, at the far end, where it waits until the area is
    // entered. One second inside brings it to 4 s, halfway back at 4 units, and leaving holds it
    // there. Another 61.5 s make 65.5, which is 5.5 s into a cycle: resting at the start.
    build(
        R"(<object name="Lift" template="kit/mover" rotation="90" travel="8 0" period="6" pause="1" phase="0.5" during="Area">
               <object name="Cargo"/>
             </object>)");
    play(1);
    EXPECT_THAT(placeOf("Cargo"), IsAt(0, 8));
    enterArea();
    play(1);
    leaveArea();
    play(3);
    EXPECT_THAT(placeOf("Cargo"), IsAt(0, 4));
    enterArea();
    play(61.5f);
    EXPECT_THAT(placeOf("Cargo"), IsAt(0, 0));
}

TEST_F(MovingKit, TimedDoorsShutAgainEachTime) {
    build(R"(<object name="Door" template="kit/door" start="On" hold="3"/>
             <object name="Flap" template="kit/flap" position="30 0" start="On" hold="3" angle="-90" back="1"/>)");
    for (int round = 0; round < 2; ++round) {
        fire("On");
        play(2.9f);
        EXPECT_THAT(loadOf("Door").position(), IsAt(0, 14));
        EXPECT_NEAR(loadOf("Flap").angle(), 270, 0.1f);
        play(2);
        EXPECT_THAT(loadOf("Door").position(), IsAt(0, 0));
        // A shut flap may read just under 360 as well as just over 0, so the difference between
        // the angles is compared, not the angle.
        EXPECT_NEAR(deltaAngle(loadOf("Flap").angle(), 0), 0, 0.1f);
    }
}

TEST_F(MovingKit, TimersRepeatAndDoNotHearEachOther) {
    build(R"(<object name="Beat" template="kit/timer" delay="1" time="1" period="3"/>
             <object name="Late" template="kit/timer" delay="5"/>)");
    std::string beats;
    play(0.5f);
    for (int second = 0; second < 8; ++second) {
        // Samples are taken at 0.5, 1.5 and so on up to 7.5 s. Beat is on from 1 to 2, 4 to 5 and
        // 7 to 8 s; were it to hear Late, which starts at 5 s, the sample at 5.5 s would show it.
        beats += named("Beat").get<TriggerContinuousScript>().IsTouching() ? '#' : '.';
        play(1);
    }
    EXPECT_EQ(beats, ".#..#..#");
}

TEST_F(MovingKit, ZonesLetBouldersAndChainsGo) {
    build(R"(<object name="Rock" template="kit/boulder" position="30 0" start="On"/>
             <object name="Chain" template="kit/chain" to="0 -10" cut="On" cutAt="2"/>
             <object template="kit/sink" position="30 -20"/>)");
    // The Ref turns null when the sink destroys the rock, so it can still be asked afterwards.
    const Ref rock = named("Rock");
    play(2);
    EXPECT_THAT(rock->position(), IsNear(30, 0, 0.05f));
    EXPECT_THAT(loadOf("Chain").position(), IsNear(0, -10, 0.3f));
    fire("On");
    play(2);
    EXPECT_FALSE(rock);
    EXPECT_LT(loadOf("Chain").position().y, -20);
    EXPECT_THAT(placeOf("Link1"), IsNear(0, -2, 0.3f));
}

TEST_F(MovingKit, AWreckingBallKeepsItsSwingAndASatelliteItsOrbit) {
    build(R"(<object template="kit/wrecking-ball" position="90 0" swing="40"/>
             <object name="Moon" template="kit/satellite" position="20 0" centre="On"/>)");
    play(3);
    EXPECT_GT(placeOf("Moon").y, 15);
    play(30);
    float widest = 0;
    // The swing is measured after 33 s, when a loss of energy would show. The steps must cover at
    // least one full swing to catch its widest point on the positive side.
    for (int i = 0; i < 500; ++i) {
        runSteps(1);
        widest = std::max(widest, deltaAngle(0, named("Arm").angle()));
    }
    EXPECT_NEAR(widest, 40, 2);
    EXPECT_NEAR(glm::length(placeOf("Moon")), 20, 0.5f);
}

TEST_F(MovingKit, ACannonKeepsItsBeatAndItsShellBreaksABarrier) {
    build(R"(<object name="Gun" template="kit/cannon" aim="0" shot="shell" period="0.5" phase="0" start="On"/>
             <object template="kit/barrier" position="60 0"/>)");
    const Ref block = named("Block");
    play(1);
    fire("On");
    play(2.2f);
    const auto shells = named("Gun").findAllInChildren<RigidBody>();
    // Shells fired during the idle first second would raise this count.
    ASSERT_EQ(shells.size(), 4U);
    // Between the first and the fourth shell lie three periods, 1.5 s, so 30 units apart means 20
    // units a second and an even beat.
    EXPECT_THAT(shells[0]->simulatedPosition() - shells[3]->simulatedPosition(), IsAt(30, 0));
    play(1.5f);
    EXPECT_FALSE(block);
}

TEST_F(MovingKit, NoShotPassesAThinWall) {
    constexpr int lanes = 16;
    // The walls are a thin fixed box, an edge with no thickness, a thin box coming towards the
    // shot, and one that is free to be pushed.
    for (const char* wall : {
             R"(<BoxCollider size="0.05 60"/>)",
             R"(<EdgeCollider points="0 -30, 0 0, 0 30"/>)",
             R"(<RigidBody type="Kinematic" velocity="-15 0"/><BoxCollider size="0.05 60"/>)",
             R"(<RigidBody mass="20" gravityScale="0"/><BoxCollider size="0.05 60"/>)",
         }) {
        for (const char* shot : {"ball", "dart", "lob", "shell", "stone"}) {
            for (const float speed : {35.f, 95.f}) {
                // Each lane meets its wall at another point of a step, and the last few at a slant.
                build(fmt::format(R"xml(<repeat count="{}">
                    <object position="0 $(i * 100)">
                      <object template="kit/shots/{}" rotation="-90"><RigidBody velocity="{} 0"/></object>
                      <object position="$(8 + i * 0.17) 0" rotation="$(max(0, i - 11) * 15)">{}</object>
                    </object>
                  </repeat>)xml",
                                  lanes, shot, speed, wall));
                const auto flying = [] { return std::ssize(scene().findAll<DestroyOnCollisionEnterScript>()); };
                // All the shots must exist first, or a count of 0 later would prove nothing.
                ASSERT_EQ(flying(), lanes);
                // Unhindered, the slower shot covers 35 * 0.4 = 14 units, beyond the farthest wall
                // at 8 + 15 * 0.17 = 10.55. A shot still flying has therefore missed its wall or
                // passed it.
                play(0.4f);
                EXPECT_EQ(flying(), 0) << shot << " at " << speed << " against " << wall;
                // The level is cleared and a step run so that the next round counts its own shots
                // alone.
                named("Level").destroy();
                runSteps(1);
            }
        }
    }
}

}  // namespace
}  // namespace tq
