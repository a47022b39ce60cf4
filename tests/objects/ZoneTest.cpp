/*
 * Builds small scenes from markup, fires named triggers or drops tagged boxes into zones, and
 * checks what the trigger components did after a known number of steps or seconds. The tests look
 * objects up again by name through `named` and `the`, so the names in the markup have to match the
 * strings in the test bodies. Objects that are expected to vanish are held in a `Ref`, which tests
 * false once its object is gone. Contacts come about while physics runs, so checks on them follow
 * a call to `runSteps` or `play`.
 */
#include "objects/ObjectTest.h"
#include "objects/triggers/Destroyers.h"
#include "objects/triggers/Switchers.h"
#include "objects/triggers/TriggerExplosionScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace tq {
namespace {

// Callbacks are logged as letters in `calls` in the order they arrive, so a single string
// comparison checks both how often and in what order they came.
class Zones : public ObjectTest {
protected:
    /// A weightless box, which is in the zones at the origin when `x` is 0.
    static SceneObject& addBox(std::string_view tag, float x = 0, float y = 0) {
        // The tag doubles as the object's name, which is how a test finds the box again with
        // `named("rocketLeg")`. With gravity off, the box stays where it was put instead of
        // falling out of the zone.
        return spawn(fmt::format(R"(<object name="{0}" tag="{0}" position="{1} {2}">
                                      <RigidBody gravityScale="0"/><BoxCollider group="1"/>
                                    </object>)",
                                 tag, x, y));
    }

    void record(Signal<>& signal, char letter) {
        // The connection is owned by a component of the object named "Zone", so that object must
        // be spawned before this is called.
        signal.connect(the<Component>("Zone"), [this, letter] { calls += letter; });
    }

    std::string calls;
};

TEST_F(Zones, AOneShotZoneIgnoresOtherThingsAndFiresOnceForAWholeRocket) {
    const Ref zone = spawn(R"(<object name="Zone"><BoxCollider isTrigger="true" size="4"/><TriggerScript/></object>)");
    record(zone->get<TriggerScript>().m_callbackOnTrigger, 'a');
    record(zone->get<TriggerScript>().m_callbackOnTrigger, 'b');
    // A box with a foreign tag sits in the zone for three steps first. The zone must survive this,
    // or the rocket parts below would have nothing to enter.
    addBox("dynamic");
    runSteps(3);
    ASSERT_TRUE(zone);
    // Two rocket parts arrive together, yet both callbacks run once: "ab", not "abab". The zone
    // has then removed itself.
    addBox("rocketLeg");
    addBox("engineBlock");
    runSteps(3);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(zone);
}

TEST_F(Zones, AContinuousZoneTellsOfTheFirstArrivalAndTheLastDeparture) {
    auto& zone = spawn(R"(<object name="Zone"><BoxCollider isTrigger="true"/><TriggerContinuousScript/></object>)")
                     .get<TriggerContinuousScript>();
    record(zone.m_callbackOnTriggerEnter, '+');
    record(zone.m_callbackOnTriggerExit, '-');
    // This tag does not count as part of the rocket for the zone, so `calls` stays empty.
    addBox("rocketPiece");
    runSteps(3);
    EXPECT_EQ(calls, "");
    addBox("rocketLeg");
    addBox("engineBlock");
    runSteps(3);
    // The leg leaves, but the engine block is still inside, so no '-' may be logged yet.
    named("rocketLeg").setPosition(Vec2(9, 0));
    runSteps(3);
    EXPECT_EQ(calls, "+");
    // Destroying the last part inside counts as its departure, although it never moved out.
    named("engineBlock").destroy();
    runSteps(3);
    EXPECT_EQ(calls, "+-");

    // The type is changed on a live zone. From here on `CustomTag` decides, so a rocket body at
    // the origin no longer touches the zone while a box tagged "platform" does.
    zone.type = TriggerContinuousScript::Type::Custom;
    zone.CustomTag = "platform";
    addBox("rocketBody");
    runSteps(3);
    EXPECT_FALSE(zone.IsTouching());
    addBox("platform");
    runSteps(3);
    EXPECT_EQ(calls, "+-+");
}

TEST_F(Zones, ABurstIsSizedToItsZoneAndEndsWithItsParticles) {
    const Ref effect = spawn(R"(<object>
                                  <ParticleSystem looping="false" startLifetime="0.5"><burst count="1" cycles="3"/></ParticleSystem>
                                  <TriggerExplosionScript burstParticlesPerSquare="1.6"/>
                                </object>)");
    // An area of 2 by 3 is 6 squares, and 6 times 1.6 is 9.6, of which 9 whole particles appear
    // over the three cycles.
    effect->get<TriggerExplosionScript>().cover({2, 3});
    play(0.4f);
    EXPECT_EQ(effect->get<ParticleSystem>().particleCount(), 9);
    // At 0.6 s the particles have outlived their 0.5 s, and the effect's object goes with them.
    play(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(Zones, APendingSwitchIsNotRestartedButIsCancelledByItsOpposite) {
    build(R"(<object name="Switch">
               <SetActiveOnTriggerScript triggerList="On" DeactivateTriggerList="Off" delayActivateAfterTrigger="2"/>
               <object name="Lamp" active="false"/>
             </object>)");
    const SceneObject& lamp = named("Lamp");
    fire("On");
    play(1);
    // The second "On" comes 1 s into the 2 s delay. The lamp is still off at 1.9 s and on at 2.1
    // s; had the delay started over, it would light at 3 s.
    fire("On");
    play(0.9f);
    EXPECT_FALSE(lamp.activeSelf());
    play(0.2f);
    EXPECT_TRUE(lamp.activeSelf());

    fire("On");
    play(1);
    // The delay applies to activation, so "Off" darkens the lamp at once. Two more seconds take
    // the clock to 3 s after "On", past its delay, which shows that the pending activation was
    // dropped and not merely overtaken.
    fire("Off");
    EXPECT_FALSE(lamp.activeSelf());
    play(2);
    EXPECT_FALSE(lamp.activeSelf());

    fire("On");
    // Switching the object off and on again also forgets a pending activation.
    named("Switch").setActive(false);
    named("Switch").setActive(true);
    EXPECT_FALSE(the<DelayedSwitch>("Switch").isActivateActivated());
}

TEST_F(Zones, AComponentSwitcherSparesBodiesAndRenderersAndStillListensWhenOff) {
    build(R"(<object name="Thing">
               <RigidBody/><BoxCollider/><SpriteRenderer/><ParticleSystem playOnAwake="false"/>
               <SetComponentsActiveOnTriggerScript ActivateTrigContEnterList="Area" DeactivateTrigContExitList="Area"/>
               <SetPSActiveOnTriggerScript psList="." ActivateTrigContEnterList="Area" DeactivateTriggerList="Off"/>
             </object>)");
    // Leaving without having entered is enough to switch the components off. The collider goes,
    // while the body and the sprite renderer are left alone.
    leaveArea();
    EXPECT_FALSE(the<BoxCollider>("Thing").enabled());
    EXPECT_TRUE(the<RigidBody>("Thing").enabled() && the<SpriteRenderer>("Thing").enabled());
    // Entering brings the collider back, so being switched off did not cut the switchers off from
    // their triggers. The particle system does not play on awake, so its playing is the work of
    // the second switcher.
    enterArea();
    EXPECT_TRUE(the<BoxCollider>("Thing").enabled() && the<ParticleSystem>("Thing").isPlaying());
    fire("Off");
    EXPECT_TRUE(the<ParticleSystem>("Thing").isStopped());
}

TEST_F(Zones, AThingThatIsSwitchedAwayGoesInAPuff) {
    // `ActivateRenderers` extends the switch to the sprite, which is spared without it.
    // `PlayParticleSystem` keeps the particle system enabled and starts it, so its burst of 7
    // shows as the sprite disappears.
    build(R"(<object name="Thing">
               <SpriteRenderer/><ParticleSystem playOnAwake="false" looping="false"><burst count="7"/></ParticleSystem>
               <SetComponentsActiveOnTriggerScript DeactivateTriggerList="Off" ActivateRenderers="true"
                                                   PlayParticleSystem="true"/>
             </object>)");
    fire("Off");
    runSteps(2);
    EXPECT_FALSE(the<SpriteRenderer>("Thing").enabled());
    EXPECT_TRUE(the<ParticleSystem>("Thing").enabled());
    EXPECT_EQ(the<ParticleSystem>("Thing").particleCount(), 7);
}

TEST_F(Zones, DestroyersActOnceAndARemovedSubscriberIsNotCalled) {
    build(R"(<object name="Link">
               <RigidBody/><HingeJoint/><HingeJoint/>
               <DestroyJointOnTrigger DestroyTrigContEnterList="Area" delayDestroyAfterTrigger="0.1"/>
               <DestroyOnTriggerScript triggerList="Off"/>
             </object>)");
    const Ref link = named("Link");
    for (int i = 0; i < 2; ++i) {
        // Playing for 0.2 s outlasts the 0.1 s delay. The first round removes one of the two
        // joints; the second must leave the other, since the component has already acted.
        enterArea();
        play(0.2f);
        EXPECT_EQ(link->findAll<HingeJoint>().size(), 1U);
    }
    fire("Off");
    runSteps(1);
    EXPECT_FALSE(link);
    // The link had subscribed to this trigger. Firing it after the link is gone passes if nothing
    // calls into the dead component.
    enterArea();
}

TEST_F(Zones, ASinkTakesOnlyLooseThings) {
    spawn(R"(<object><BoxCollider isTrigger="true"/><Destroyer/></object>)");
    // Both boxes lie in the sink from the start, so the tag alone makes the difference.
    const Ref boulder = addBox("dynamic");
    const Ref leg = addBox("rocketLeg");
    runSteps(3);
    EXPECT_FALSE(boulder);
    EXPECT_TRUE(leg);
}

TEST_F(Zones, AStepCountStartsOverWhenRestarted) {
    SceneObject& blast = spawn(R"(<object><DisableAfterFixedUpdates FixedUpdatesDelay="3"/></object>)");
    for (int run = 0; run < 2; ++run) {
        // With a delay of 3 the object is still active after the third step and goes off in the
        // fourth. `RestartMethod` switches it on again and counts from zero, so the second run
        // takes just as long.
        runSteps(3);
        EXPECT_TRUE(blast.activeSelf());
        runSteps(1);
        EXPECT_FALSE(blast.activeSelf());
        blast.get<DisableAfterFixedUpdates>().RestartMethod();
    }
}

TEST_F(Zones, DragEasesOnlyWhileActivatedAndActivationsRunOut) {
    build(R"(<object name="Body">
               <RigidBody linearDrag="9"/>
               <ChangeLinearDragScript TargetLinearDrag="2" DragChangeSpeed="-0.5" numberTriggerActivations="1"
                                       ActivateTrigContEnterList="Area" DeactivateTrigContExitList="Area"/>
             </object>)");
    // Two activated steps of -0.5 from the target of 2 give 1; the body's own 9 leaves no trace.
    // The steps after leaving change nothing, and the second visit finds the single activation
    // used up.
    for (int visit = 0; visit < 2; ++visit) {
        enterArea();
        runSteps(2);
        leaveArea();
        runSteps(2);
        EXPECT_EQ(the<RigidBody>("Body").linearDrag, 1);
    }
}

TEST_F(Zones, ZonesChangeGravityAndATrailsWidth) {
    build(R"(<object name="Body">
               <RigidBody gravityScale="0"/><TrailRenderer startWidth="1" endWidth="0.5"/>
               <ChangeRB2DGravityScaleOnTrigger rb2D=".">
                 <triggerEventList TriggerList="On" GravityScale="2"/><triggerEventList TriggerList="Off" GravityScale="-1"/>
               </ChangeRB2DGravityScaleOnTrigger>
               <TrailEventsOnTrigger triggerList="Off" width="0.2" timeToChangeWidth="1"/>
             </object>)");
    // "Off" picks the second entry of the list, hence -1. The width eases from 1 to 0.2 within a
    // second, so halfway it is 0.6. The end width shrinks by the same factor: 0.5 times 0.2 is
    // 0.1.
    fire("Off");
    play(0.5f);
    EXPECT_EQ(the<RigidBody>("Body").gravityScale, -1);
    EXPECT_NEAR(the<TrailRenderer>("Body").startWidth, 0.6f, 0.02f);
    play(1);
    EXPECT_NEAR(the<TrailRenderer>("Body").endWidth, 0.1f, 1e-4f);
}

TEST_F(Zones, APlatformFadesUnderALegButNotUnderTheBodyOrBeforeItsZone) {
    build(R"(<object name="Ledge">
               <BoxCollider size="9 1"/><SpriteRenderer/>
               <FadingPlatformScript timeToFade="2" triggerBecomeInteractableObjectScriptList="On" setStartAlpha="0.3"
                                     overrideStartFadingAlpha="1"/>
             </object>)");
    const Ref ledge = named("Ledge");
    // The boxes are weightless, so they are placed touching the ledge at y 0.99 rather than
    // dropped onto it. They stay in the scene, so each call needs its own x to keep them apart.
    const auto alphaAfterTouch = [&](std::string_view tag, float x) {
        addBox(tag, x, 0.99f);
        play(1);
        return ledge->get<SpriteRenderer>().color.a;
    };
    // Before "On" a leg starts no fade, and the alpha stays at `setStartAlpha`.
    EXPECT_EQ(alphaAfterTouch("rocketLeg", -3), 0.3f);
    fire("On");
    EXPECT_EQ(alphaAfterTouch("rocketBody", 0), 1);
    // "On" has raised the alpha to 1, and the body left it there. One second into a fade of two,
    // the leg brings it to about 0.5; a further 1.1 s completes the fade and the ledge is
    // destroyed.
    EXPECT_NEAR(alphaAfterTouch("rocketLeg", 3), 0.5f, 0.04f);
    play(1.1f);
    EXPECT_FALSE(ledge);
}

}  // namespace
}  // namespace tq
