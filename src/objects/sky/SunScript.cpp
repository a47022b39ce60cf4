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

/// What a glow adds to a pixel beyond its reach, at the most: less than half a step of 8-bit colour, even over black.
constexpr float faintest = 0.5f / 255;

/// The share of its radius within which a glow of this alpha adds `faintest` or more, where the halo shader makes
/// it alpha (1 - s)² / (1 + 8 s) at the square s of that share.
float reachOf(float alpha) {
    if (alpha <= faintest)
        return 0;
    // alpha u² = faintest (9 - 8 u), for u = 1 - s.
    const float u = (std::sqrt(64 * faintest * faintest + 36 * alpha * faintest) - 8 * faintest) / (2 * alpha);
    return std::sqrt(clamp01(1 - u));
}

/// Shrinks a glow to its reach, and tells its shader so, which keeps the glow where it is: the rest changes no pixel,
/// and blended over the sky, it cost what a glow of that size costs.
void fitGlow(SceneObject& glow, Material& material) {
    // Not quite none, which would leave its shape without a size.
    const float reach = std::max(reachOf(material.color("_TintColor").a), 0.01f);
    material.setNumber("_Reach", reach);
    glow.setLocalScale(Vec3(reach, reach, 1));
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
    fitGlows();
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
    fitGlows();
}

void SunScript::fitGlows() {
    fitGlow(*SunGlowObject, *glowSunMaterial);
    fitGlow(*MoonGlowObject, *glowMoonMaterial);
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
