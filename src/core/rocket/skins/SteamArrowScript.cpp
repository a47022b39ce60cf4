/*
 * Eases a needle towards an angle chosen by the number of firing engines, then adds noise on top;
 * after an explosion it stays where it was.
 */
#include "core/rocket/skins/SteamArrowScript.h"

#include "core/rocket/RocketScript.h"
#include "platform/animation/Noise.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SteamArrowScript);

void SteamArrowScript::fields(Fields& f) {
    FIELDS(f, rocketScript, LeftAngleLimit, RightAngleLimit, AngleChangeSpeedPerSecond, WobbleNoiseFrequency, MinWobble,
           MaxWobble);
}

void SteamArrowScript::awake() {
    currentAngle_ = LeftAngleLimit;
    object().setLocalAngle(currentAngle_);
}

void SteamArrowScript::update() {
    if (rocketScript->isRocketExploded)
        return;
    const float target = rocketScript->byFiringEngines(LeftAngleLimit, 0.f, RightAngleLimit);
    // From 110 towards -110, a 0.5 s frame would step by -550 to -440; the clamp holds it at -110.
    currentAngle_ = clampTo(currentAngle_ + (target - currentAngle_) * Time::deltaTime() * AngleChangeSpeedPerSecond,
                            std::min(RightAngleLimit, target), std::max(LeftAngleLimit, target));
    // Halfway, at angle 0, the default wobble is 13 degrees.
    const float wobble = lerpClamped(MinWobble, MaxWobble, inverseLerp(LeftAngleLimit, RightAngleLimit, currentAngle_));
    // The noise is not stored in `currentAngle_`, so it cannot build up.
    object().setLocalAngle(currentAngle_ + wobble * (2 * perlinNoise(0, Time::time() * WobbleNoiseFrequency) - 1));
}

}  // namespace tq
