/*
 * Builds small levels from markup, fires their zones by hand, runs physics steps and compares the
 * deck's place, angle or size with a value worked out beforehand. A step lasts 0.02 seconds, so
 * the expected values are speed times time, less any delay or ramp. Most tests share one platform
 * whose waypoints lie four units apart from A to B and again from B to C. The order in which steps
 * are visited is tested by itself, without a scene.
 */
#include "objects/ObjectTest.h"
#include "objects/platforms/PlatformController.h"
#include "objects/platforms/StepOrder.h"
#include "support/ExpectedError.h"

namespace tq {
namespace {

class Platforms : public ObjectTest {
protected:
    /// A platform at (2, 0), among the waypoints Hub (0, 0), A (2, 0), B (6, 0) and C (6, 4).
    static void buildPlatform(std::string_view components, std::string_view attributes = "") {
        // The attributes fill the first gap and the components the second, the reverse of the
        // parameter order. Marker shares the deck's start, so a radius measured from Hub to Marker
        // is 2.
        build(fmt::format(R"(<object name="Hub"/> <object name="A" position="2 0"/> <object name="B" position="6 0"/>
                             <object name="C" position="6 4"/> <object name="Marker" position="2 0"/>
                             <object name="Deck" position="2 0" {}><PlatformController/>{}</object>)",
                          attributes, components));
    }

    static Vec2 deck() { return placeOf("Deck"); }
};

TEST(StepOrder, VisitsTheStepsOfEachLoop) {
    // There are three steps, 0 to 2, and step 1 comes first. A loop that goes back and forth turns
    // at an end without visiting it twice, while one that starts over jumps from 2 to 0, or from 0
    // to 2 when it descends.
    const std::tuple<Looping, bool, std::vector<int>> cases[] = {
        {Looping::None, true, {1, 2}},
        {Looping::None, false, {1, 0}},
        {Looping::StartMidEndMidStart, true, {1, 2, 1, 0, 1, 2}},
        {Looping::StartMidEndStartMidEnd, true, {1, 2, 0, 1, 2, 0}},
        {Looping::StartMidEndStartMidEnd, false, {1, 0, 2, 1, 0, 2}},
    };
    for (const auto& [looping, ascending, expected] : cases) {
        StepOrder order{.looping = looping, .nextStepIndex = 1, .isCurrentlyAscending = ascending};
        std::vector<int> visited;
        // The loops do not finish, so six visits are the limit; without a loop the order has to
        // finish by itself after two.
        while (!order.finished && visited.size() < 6) {
            order.arriveAt(order.nextStepIndex, 3);
            visited.push_back(order.currentStepIndex);
        }
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(Platforms, APathCarriesItsStrideRoundCornersAndEndsOnItsLastPoint) {
    // The path starts on A. After 2.5 seconds less the delay of 0.51 it has moved for 1.99
    // seconds, or 5.97 units: 4 to B and the other 1.97 up towards C. A stride cut short at the
    // corner would fall behind this.
    buildPlatform(R"(<MovingPlatformScript points="A B C" speed="3" startFromInitStepIndex="true" delay="0.51"/>)");
    play(2.5f);
    EXPECT_THAT(deck(), IsAt(6, 1.97f));
    play(3);
    // The path's 8 units are used up by now, and the comparison is exact because the deck must
    // rest on the point itself, not near it.
    EXPECT_EQ(deck(), Vec2(6, 4));
}

TEST_F(Platforms, AZoneHandsThePlatformToTheScriptThatListensToIt) {
    buildPlatform(R"(<MovingPlatformScript points="B" speed="2"/>
                     <MovingPlatformScript points="Hub" speed="4" TimeToGetFullSpeed="2" triggerObjectScriptList="On"/>)");
    // The first script waits for no zone and carries the deck from 2 to 4. The second then ramps
    // up to speed 4 over two seconds, so its first second covers half of 2 times 1 squared, one
    // unit, back to 3. Moving in steps strays a little from that, hence the wider tolerance.
    play(1);
    EXPECT_THAT(deck(), IsAt(4, 0));
    fire("On");
    play(1);
    EXPECT_THAT(deck(), IsNear(3, 0, 0.03f));
}

TEST_F(Platforms, LeavingAZonePutsAPathBackOnItsStart) {
    buildPlatform(R"(<MovingPlatformScript points="B C" speed="2" startFromInitStepIndex="true"
                                           ActivateTrigContEnterList="Area" DeactivateTrigContExitList="Area"/>)");
    // The second visit shows that leaving has put the deck back on B and that the path can run
    // again from there.
    for (int visit = 0; visit < 2; ++visit) {
        play(1);
        EXPECT_THAT(deck(), IsAt(6, 0));
        enterArea();
        play(3);
        EXPECT_THAT(deck(), IsAt(6, 4));
        leaveArea();
    }
}

TEST_F(Platforms, TheControllersDelayCountsFromItsStartZone) {
    build(R"(<object name="Deck">
               <PlatformController triggerObjectScriptList="On" delay="0.51"/><RotatingPlatformScript rotationSpeed="50"/>
             </object>)");
    // The delay is shorter than this wait. If it counted from the start of the scene, it would be
    // over before the zone fires and the deck would turn for 1.5 seconds, to 75 degrees instead of
    // 50.
    play(1);
    fire("On");
    play(1.5f);
    EXPECT_NEAR(named("Deck").angle(), 50, 0.01f);
}

TEST_F(Platforms, ASpinTurnsAboutThePivotAndResumesWithoutANewRamp) {
    buildPlatform(R"(<RotatingPlatformScript rotationSpeed="-90" TimeToGetFullRotation="1" triggerObjectScriptList="On"
                                             DisableWaitingForTriggerOnStart="true" DeactivateTriggerList="Off"/>)",
                  R"(scale="4 1")");
    // The pivot is a fraction of the platform's size, here the middle of its left edge. With a
    // width of 4 around x = 2, that edge lies at the origin.
    the<PlatformController>("Deck").pivot = {0, 0.5f};
    play(1);
    fire("Off");
    play(1);
    fire("On");
    play(0.5f);
    // A smooth ramp to 90 degrees a second would cover 45 in its second; fifty steps, the first
    // already at a fiftieth of full speed, add up to 45.9. After the pause, half a second at full
    // speed adds 45. A second ramp would turn it less.
    EXPECT_NEAR(named("Deck").angle(), 360 - 45.9f - 45, 0.05f);
    EXPECT_THAT(named("Deck").toWorld({-0.5f, 0, 0}), IsAt(0, 0));
}

TEST_F(Platforms, ASwingTurnsBackAtItsLimitAndFollowsItsPivot) {
    buildPlatform(R"(<MoveRotatePlatformScript centerObject="Marker" pivotObject="Hub" rotation="LimitedAngleLooping"
                                               rotateAngle="-135" rotationSpeed="180" isSelfRotate="true"/>)");
    play(0.2f);
    // Hub moves in mid-swing. One second at 180 degrees a second is 135 out and 45 back, which
    // leaves the deck at -90 degrees: 2 below the new place of Hub, and turned to 270 itself.
    named("Hub").setPosition(Vec2(10, 0));
    play(0.8f);
    EXPECT_THAT(deck(), IsAt(10, -2));
    EXPECT_NEAR(named("Deck").angle(), 270, 0.01f);
}

TEST_F(Platforms, AHingeClosesFasterThanItOpensAndOpensAgain) {
    buildPlatform(R"(<MoveRotatePlatformScript centerObject="Marker" pivotObject="Hub" rotation="LimitedAngleNonLooping"
                       rotateAngle="90" rotationSpeed="45" RotateOnStartAngle="180" ActivateTrigContEnterList="Area"
                       DeactivateTrigContExitList="Area" ReverseOnTriggerDeactivate="true"
                       ReverseOnTriggerDeactivateSpeedMultiplier="2"/>)");
    // The start angle of 180 puts the deck opposite Marker. Opening stops at 90 degrees although
    // three seconds would allow 135; closing at twice the speed takes one second, and the next
    // second of opening gives 45 degrees.
    play(0.1f);
    EXPECT_THAT(deck(), IsAt(-2, 0));
    enterArea();
    play(3);
    EXPECT_THAT(deck(), IsAt(0, -2));
    leaveArea();
    play(1.1f);
    EXPECT_THAT(deck(), IsAt(-2, 0));
    enterArea();
    play(1);
    EXPECT_THAT(deck(), IsAt(-1.414f, -1.414f));
}

TEST_F(Platforms, APistonUsesOnlyDistancesAndPassesSeveralInAStep) {
    build(R"(<object name="Hub"/> <object name="A" position="1 0"/> <object name="B" position="0 -2"/>
             <object name="C" position="-3 0"/> <object name="D" position="9 0"/>
             <object name="Deck" position="0 5">
               <PlatformController/>
               <ChangeDistanceFromPointPlatformScript Pivot="Hub" points="A B C D" speed="150"
                                                      startFromInitStepIndex="true"/>
             </object>)");
    // Only the distances 1, 2, 3 and 9 from Hub count, and the deck keeps its direction, straight
    // up. A step covers 150 times 0.02, or 3 units, so the first runs from 1 past 2 and 3 to 4.
    // Five more would reach 19, but the path ends at 9.
    runSteps(1);
    EXPECT_THAT(deck(), IsAt(0, 4));
    runSteps(5);
    EXPECT_THAT(deck(), IsAt(0, 9));
}

TEST_F(Platforms, APistonWithNowhereToGoDoesNotHang) {
    // A and Marker are equally far from Hub, so a stretch has no length and uses up none of the
    // step. A loop that carries on until the step is spent would never leave it.
    buildPlatform(R"(<ChangeDistanceFromPointPlatformScript Pivot="Hub" points="A Marker" speed="5"
                                                            looping="StartMidEndMidStart"/>)");
    play(0.1f);
    EXPECT_THAT(deck(), IsAt(2, 0));
}

TEST_F(Platforms, ASizeChangeWaitsGrowsFromItsPivotAndComesBack) {
    buildPlatform(R"(<SizeChangeScript sizeList="1 1, 3 1" durationList="1 2" delay="0.5"
                                       looping="StartMidEndMidStart"/>)");
    the<PlatformController>("Deck").pivot = {0, 0.5f};
    // Half a second of delay, one second growing from 1 to 3, then the second duration of two
    // seconds for the way back. The left edge stays at 1.5 throughout.
    for (const float width : {1.f, 2.f, 3.f, 2.5f, 2.f}) {
        play(0.5f);
        EXPECT_THAT(named("Deck").localScale(), IsAt(width, 1));
        EXPECT_THAT(named("Deck").toWorld({-0.5f, 0, 0}), IsAt(1.5f, 0));
    }
}

TEST_F(Platforms, TunersSetTheScriptsBelowThemBeforeTheyStart) {
    build(R"(<object name="Element">
               <DeltaElementScript SetMovePoint1YDistanceFromPivot="true" MovePoint1YDistanceFromPivot="2"
                                   SetMovePoint2YDistanceFromMovePoint1Y="true" MovePoint2YDistanceFromMovePoint1Y="6"
                                   SetMoveSpeedFromTime="true" MoveSpeedFromTime="3" triggerObjectScriptList="Off"/>
               <TrapElementScript SetRotationSpeed="true" RotationSpeed="-30"/>
               <object name="Pivot"/> <object name="A"/> <object name="B"/>
               <object name="Deck" position="1 0">
                 <PlatformController/> <RotatingPlatformScript/>
                 <ChangeDistanceFromPointPlatformScript Pivot="Pivot" points="A B" looping="StartMidEndMidStart"
                                                        startFromInitStepIndex="true"/>
               </object>
             </object>)");
    play(1);
    fire("Off");
    play(1);
    EXPECT_THAT(deck(), IsAt(6, 0));
    // The spin does not wait for the zone: two seconds at -30 give -60, which reads as 300.
    EXPECT_NEAR(named("Deck").angle(), 300, 0.01f);
}

TEST_F(Platforms, MistakesInLevelDataNameTheObjectAndLeaveItStill) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<MovingPlatformScript points="A B" InitStepIndex="2" speed="1"/>)", "InitStepIndex 2"},
        {R"(<MovingPlatformScript points="B" looping="StartMidEndMidStart" speed="1"/>)", "a loop needs"},
        {R"(<SizeChangeScript sizeList="1 1, 2 2" durationList="1 0" looping="StartMidEndMidStart"/>)", "each size"},
        {R"(<SizeChangeScript sizeList="1 1, 2 2" durationList="1"/>)", "each size"},
        {R"(<ChangeDistanceFromPointPlatformScript Pivot="Hub" points="A B" SetTimeToCalcSpeedOnStart="true"/>)",
         "Can not set time == 0"},
    };
    for (const auto& [script, message] : cases) {
        const std::string_view text = script;
        // The script's type is cut out of its own markup, from after the opening bracket to the
        // first space, as in "Level/Deck (SizeChangeScript): each size". The expectation stands
        // before the level is built, so that it also covers errors raised while building.
        const ExpectedError error(fmt::format("Level/Deck ({}): {}", text.substr(1, text.find(' ') - 1), message));
        buildPlatform(script);
        play(0.2f);
        EXPECT_THAT(deck(), IsAt(2, 0));
        // The next case builds objects of the same names, so the old level goes first and gets a
        // step to do so.
        named("Level").destroy();
        runSteps(1);
    }
}

}  // namespace
}  // namespace tq
