#include "objects/sky/SunScript.h"

#include "menus/music/MusicManager.h"
#include "objects/sky/BackdropClock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float starTurnPerDay = 180;
constexpr float starAngleAtDusk = 325;

/// 0 at noon and 1 from a quarter of a day before or after it.
float nearnessToHorizon(float daysFromHighest) {
    return clamp01(std::abs(daysFromHighest) * 4);
}

void setScale(SceneObject& disc, Vec2 size, float horizonScale, float nearness) {
    disc.setLocalScale(Vec3(size * lerpClamped(1.f, horizonScale, nearness), 0));
}

}  // namespace

REGISTER_COMPONENT(SunScript);

void SunScript::fields(Fields& f) {
    FIELDS(f, dayNightLength, curTime, preDawnTimeBegin, dawnTimeBegin, dawnTimeMid, dawnTimeEnd, postDawnTimeEnd,
           preDuskTimeBegin, duskTimeBegin, duskTimeMid, duskTimeEnd, postDuskTimeEnd);
    FIELDS(f, sunObject, moonObject, sunRotatinPivotPoint, SunGlowObject, SunFlareObject, MoonGlowObject, sunFlareSR,
           sunTextureMR, moonTextureMR, stars, fallingStars, cloudsList);
    FIELDS(f, distanceFromCenterToSunMoon, sunSize, sunFlareSize, moonSize, SunHorizonScaleEffect,
           MoonHorizonScaleEffect, SpriteDiffuseGradientMaterial, glowSunMaterial, glowMoonMaterial);
    colorFields(f);
    if (dayNightLength <= 0)
        fail("dayNightLength must be above 0");
    if (!SpriteDiffuseGradientMaterial || !glowSunMaterial || !glowMoonMaterial)
        fail("a sky needs its three materials");
}

void SunScript::StartMethod() {
    const float p = phase();
    setSunAndMoonPosition();
    setStars();

    const bool sunIsUp = p >= dawnTimeMid && p <= duskTimeMid;
    glowMoonMaterial->setColor("_TintColor", sunIsUp ? moonGlow_dawnMiddleColor : moonGlow_dawnBeginColor);
    if (isNight(p))
        blend(Stage::Night, Stage::Night, 0);
    else
        showColorsOf(p);

    setSunActive(!isNight(p));
    setMoonActive(!isDay(p));
    SetMoonSunSize();
}

void SunScript::update() {
    if (!backdropIsRunning())
        return;
    const float before = phase();
    const float elapsed = Time::deltaTime();
    curTime += elapsed;
    const float now = phase();  // Above 1 in the frame of midnight.
    if (curTime > dayNightLength)
        curTime = std::fmod(curTime, dayNightLength);

    if (MusicManager::instance)
        MusicManager::instance->setAmbience();
    stars->object().setAngle(stars->object().angle() + elapsed / dayNightLength * starTurnPerDay);
    setSunAndMoonPosition();
    switchLights(before, now);
    if (!isNight(now))
        showColorsOf(now);
}

void SunScript::switchLights(float from, float to) {
    if (isNight(from) != isNight(to))
        setSunActive(!isNight(to));
    if (isDay(from) != isDay(to))
        setMoonActive(!isDay(to));
    if (from < duskTimeMid && to >= duskTimeMid)
        setStars();
}

void SunScript::setSunAndMoonPosition() {
    const float noon = (dawnTimeEnd + duskTimeBegin) / 2;
    const Vec3 toSun(rotated({0, distanceFromCenterToSunMoon}, (phase() - noon) * 360), 0);
    sunObject->setPosition(sunRotatinPivotPoint->toWorld(toSun));
    moonObject->setPosition(sunRotatinPivotPoint->toWorld(-toSun));
    if (SunHorizonScaleEffect != 1 || MoonHorizonScaleEffect != 1)
        SetMoonSunSize();
}

void SunScript::setStars() {
    const float nightLength = dayNightLength * (dawnTimeMid + 1 - duskTimeMid);
    stars->startLifetime = nightLength;
    fallingStars->duration = nightLength;

    const float p = phase();
    const bool daylight = p > dawnTimeMid && p < duskTimeMid;
    const float sinceDusk = p >= duskTimeMid ? p - duskTimeMid : p + 1 - duskTimeMid;
    for (ParticleSystem* system : {&*stars, &*fallingStars}) {
        if (daylight) {
            system->clear();
            system->stop();
        } else {
            system->simulate(sinceDusk * dayNightLength);
            system->play();
        }
    }
    if (!daylight)
        stars->object().setAngle(starAngleAtDusk);
}

void SunScript::SetMoonSunSize() {
    const float p = phase();
    const float sunNearness = nearnessToHorizon(p - 0.5f);
    setScale(sunTextureMR->object(), sunSize, SunHorizonScaleEffect, sunNearness);
    setScale(*SunFlareObject, sunFlareSize, SunHorizonScaleEffect, sunNearness);
    setScale(moonTextureMR->object(), moonSize, MoonHorizonScaleEffect, nearnessToHorizon(std::min(p, 1 - p)));
}

void SunScript::setSunActive(bool active) {
    SunGlowObject->setActive(active);
    SunFlareObject->setActive(active);
    sunTextureMR->object().setActive(active);
}

void SunScript::setMoonActive(bool active) {
    MoonGlowObject->setActive(active);
    moonTextureMR->object().setActive(active);
    SetMoonTextureColor(moonTextureColor);
}

}  // namespace tq
