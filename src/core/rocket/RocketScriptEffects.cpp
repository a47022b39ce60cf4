/*
 * Turns the state of the two engines and the measured speed into flames, sound, animation, glow
 * and wind streaks. Both thrust setters go through setEngine, which stores the flag first, because
 * sound and animation are then chosen from the two flags together. Wind is refreshed in each step
 * of the flight, and the glow in each step spent in the dark, so these follow the current state
 * without being told of a change.
 */
#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "objects/screen/SpriteLightColorCycler.h"
#include "objects/sky/SunScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

// What is seen and heard of the engines and of the flight.

namespace tq {
namespace {

// Acts only when the state differs, so it can be called in every physics step without restarting a
// system that is already playing.
void setPlaying(ParticleSystem& system, bool playing) {
    if (playing && system.isStopped())
        system.play();
    else if (!playing && system.isPlaying())
        system.stop();
}

}  // namespace

// Goes by the background in use, not by the chapter's id.
bool RocketScript::isInTheDark() {
    return game().activeBackground == Background::ExperimentalLightBackground;
}

void RocketScript::setLeftThrust(bool active) {
    setEngine(leftFiring_, *leftFireParticleSystem, active);
}

void RocketScript::setRightThrust(bool active) {
    setEngine(rightFiring_, *rightFireParticleSystem, active);
}

void RocketScript::setEngine(bool& firing, ParticleSystem& flame, bool active) {
    firing = active;
    setPlaying(flame, active);
    // On an inactive rocket the sound is left alone, though the flag, flame and animation still
    // change.
    if (object().activeInHierarchy())
        checkThrustSound();
    SetAnimation();
}

// With both engines off the source plays on in silence, so that a tap never restarts the clip.
void RocketScript::checkThrustSound() {
    // Loudness is left to the mixer snapshots, one each for no, one and two engines. By the
    // defaults the change to a firing engine takes 0.05 s and the fade to silence 0.15 s.
    if (firingEngineCount() > 0) {
        if (!audioSourceThrust->isPlaying())
            audioSourceThrust->play();
        (firingEngineCount() == 2 ? audioSn2EnginesOn : audioSn1EngineOn).transitionTo(audioSnTransitionInDelay);
    } else if (audioSourceThrust->isPlaying()) {
        audioSnEnginesOff.transitionTo(audioSnTransitionOutDelay);
    }
}

// A transition time of zero cuts the sound at once instead of fading it.
void RocketScript::DisableThrustSound() {
    audioSnEnginesOff.transitionTo(0);
}

void RocketScript::SetAnimation() {
    if (rocketType == RocketSkin::TelekineticSkin)
        TelekineticAnimation->speed = byFiringEngines(telekineticAnimationSpeedIdle, telekineticAnimationSpeedOneEngine,
                                                      telekineticAnimationSpeedTwoEngines);
}

void RocketScript::updateEngineGlow() {
    SpriteLightColorCycler& light = *EngineSpriteLight;
    if (isRocketExploded) {
        light.object().setActive(false);
        return;
    }
    const float target = byFiringEngines(0.f, maxEngineLightIntensityOneEngine, maxEngineLightIntensityTwoEngines);
    // By the defaults the glow changes by 0.7 / 0.2 = 3.5 a second, or 0.07 in a step of 0.02 s,
    // whichever target it heads for.
    const float change = maxEngineLightIntensityTwoEngines / EngineLightTimeToGetFullIntensity * Time::fixedDeltaTime;
    light.amplitude = target != 0 ? maxEngineLightAmplitude : 0;
    // The upper bound stops a rise at the target: with one engine, 0.49 + 0.07 would give 0.56 and
    // is cut to 0.5. The lower bound keeps a fading glow from going below zero.
    light.offset = clampTo(light.offset + change * signOf(target - light.offset), 0.f, std::max(light.offset, target));
}

void RocketScript::DisableSpriteLights() {
    if (SpriteLight)
        SpriteLight->setActive(false);
}

void RocketScript::ProcessWindPS() {
    // An emitter plays if its direction from the body lies within the threshold angle of the
    // direction of travel. For 50 degrees the cosine is about 0.64: an emitter straight ahead
    // scores 1 and plays, one at right angles scores 0 and stops. Below WindSpeedThreshold all of
    // them stop.
    const float leastAlignment = std::cos(WindAngleThreshold * degToRad);
    for (const Ref<ParticleSystem>& wind : windParticles) {
        const Vec2 side = normalized(wind->object().position2D() - RocketBody->position2D());
        setPlaying(*wind, speed >= WindSpeedThreshold && glm::dot(side, normalized(velocityVec)) >= leastAlignment);
    }
}

// Needed at a crash, because ProcessWindPS is not called afterwards and the streaks would play on.
void RocketScript::DisableWind() {
    for (const Ref<ParticleSystem>& wind : windParticles)
        setPlaying(*wind, false);
}

// In the dark the rocket is given plain white instead of the scene's ambient light. Without a sun
// script nothing is changed.
void RocketScript::UpdateRocketAmbientColor() {
    if (game().sunScript)
        game().sunScript->SetRocketAmbientColorEdited(isInTheDark() ? Color::white() : ambientLight());
}

void RocketScript::prepareLegSparks() {
    // A rocket without the template fails here at start, not in mid-flight when a leg comes off.
    if (!LegSparkAutoDropPrefab)
        fail("LegSparkAutoDropPrefab == null");
    const auto sparksAt = [this](const SceneObject& place) {
        return &LegSparkAutoDropPrefab.instantiate(place.position(), place.rotation(), &*RocketBody)
                    .get<ParticleSystem>();
    };
    leftLegSparkAutoDropPS = sparksAt(*leftLegSparkAutoDropTrSt);
    rightLegSparkAutoDropPS = sparksAt(*rightLegSparkAutoDropTrSt);
}

}  // namespace tq
