/*
 * Turns a fraction of the day into the colours of the sky, walls, platforms, ambient light and
 * sun. showColorsOf finds the current stretch and how far it has gone, an update method names the
 * two stages around it, and blend mixes their rows from colorsAt and sends each result to its
 * material, sprite or global colour. Full day skips the update methods and calls blend directly.
 * The ambient colour travels one step further, to the rocket and the title, in a paler and
 * brighter form.
 */
#include "core/GameController.h"
#include "core/helpers/HSBColor.h"
#include "core/rocket/RocketScript.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "objects/Surroundings.h"
#include "objects/sky/SunScript.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float gradientThrottle = 1;

/// Paler and brighter, for what must stand out at any hour.
Color lightened(Color color, float saturationDivisor, float brightnessFactor) {
    // With a divisor of 2.2 and a factor of 3, saturation 0.66 and brightness 0.25 become 0.3 and
    // 0.75. Any brightness from a third upwards ends at 1, while black stays black.
    HSBColor hsb(color);
    hsb.s = clamp01(hsb.s / saturationDivisor);
    hsb.b = clamp01(hsb.b * brightnessFactor);
    return hsb.ToColor();
}

}  // namespace

// One row of the table in colorsAt, which fills it by position. Since every member is a Color, a
// changed order here would still compile and send colours to the wrong targets.
struct SunScript::Colors {
    Color skyTop, skyBottom, depthWall, platform, ambient, glow, flare, disc;
};

void DepthWallColors::fields(Fields& f) {
    FIELDS(f, wallDepth_nightColor, wallDepth_dawnBeginColor, wallDepth_dawnMiddleColor, wallDepth_postDawnBeginColor,
           wallDepth_dayBeginColor, wallDepth_dayMiddleColor);
}

void SunScript::colorFields(Fields& f) {
    FIELDS(f, sky_nightColorTop, sky_dawnBeginColorTop, sky_dawnMiddleColorTop, sky_postDawnBeginColorTop,
           sky_dayBeginColorTop, sky_dayMiddleColorTop, sky_nightColorBottom, sky_dawnBeginColorBottom,
           sky_dawnMiddleColorBottom, sky_postDawnBeginColorBottom, sky_dayBeginColorBottom, sky_dayMiddleColorBottom);
    FIELDS(f, ambient_nightColor, ambient_dawnBeginColor, ambient_dawnMiddleColor, ambient_postDawnBeginColor,
           ambient_dayColor);
    FIELDS(f, sunGlow_nightColor, sunGlow_dawnBeginColor, sunGlow_dawnMiddleColor, sunGlow_postDawnBeginColor,
           sunGlow_dayColor);
    FIELDS(f, sunFlare_nightColor, sunFlare_dawnBeginColor, sunFlare_dawnMiddleColor, sunFlare_postDawnBeginColor,
           sunFlare_dayColor);
    FIELDS(f, sunTexture_nightColor, sunTexture_dawnBeginColor, sunTexture_dawnMiddleColor,
           sunTexture_postDawnBeginColor, sunTexture_dayBeginEndColor, sunTexture_dayMiddleColor);
    FIELDS(f, platformAmbient_nightColor, platformAmbient_dawnBeginColor, platformAmbient_dawnMiddleColor,
           platformAmbient_postDawnBeginColor, platformAmbient_dayBeginColor, platformAmbient_dayMiddleColor);
    FIELDS(f, moonGlow_dawnBeginColor, moonGlow_dawnMiddleColor, moonTextureColor, depthWallColors);
}

SunScript::Colors SunScript::colorsAt(Stage stage) const {
    const DepthWallColors& wall = depthWallColors;
    // One row for each Stage, in the order of the enum, whose value is the index. The last two
    // rows share their ambient, glow and flare colours, so these hold still all day while the sky,
    // walls, platforms and sun's disc go on changing.
    const Colors keys[] = {
        {sky_nightColorTop, sky_nightColorBottom, wall.wallDepth_nightColor, platformAmbient_nightColor,
         ambient_nightColor, sunGlow_nightColor, sunFlare_nightColor, sunTexture_nightColor},
        {sky_dawnBeginColorTop, sky_dawnBeginColorBottom, wall.wallDepth_dawnBeginColor, platformAmbient_dawnBeginColor,
         ambient_dawnBeginColor, sunGlow_dawnBeginColor, sunFlare_dawnBeginColor, sunTexture_dawnBeginColor},
        {sky_dawnMiddleColorTop, sky_dawnMiddleColorBottom, wall.wallDepth_dawnMiddleColor,
         platformAmbient_dawnMiddleColor, ambient_dawnMiddleColor, sunGlow_dawnMiddleColor, sunFlare_dawnMiddleColor,
         sunTexture_dawnMiddleColor},
        {sky_postDawnBeginColorTop, sky_postDawnBeginColorBottom, wall.wallDepth_postDawnBeginColor,
         platformAmbient_postDawnBeginColor, ambient_postDawnBeginColor, sunGlow_postDawnBeginColor,
         sunFlare_postDawnBeginColor, sunTexture_postDawnBeginColor},
        {sky_dayBeginColorTop, sky_dayBeginColorBottom, wall.wallDepth_dayBeginColor, platformAmbient_dayBeginColor,
         ambient_dayColor, sunGlow_dayColor, sunFlare_dayColor, sunTexture_dayBeginEndColor},
        {sky_dayMiddleColorTop, sky_dayMiddleColorBottom, wall.wallDepth_dayMiddleColor, platformAmbient_dayMiddleColor,
         ambient_dayColor, sunGlow_dayColor, sunFlare_dayColor, sunTexture_dayMiddleColor},
    };
    return keys[static_cast<std::size_t>(stage)];
}

void SunScript::blend(Stage from, Stage to, float t) {
    const Colors first = colorsAt(from);
    const Colors second = colorsAt(to);
    // Takes the same member from both rows, so that all eight colours move by the same t; a t
    // outside 0 to 1 shows the nearer stage.
    const auto mixed = [&](Color Colors::*which) { return lerpClamped(first.*which, second.*which, t); };

    // Passes true to get past the throttle, or the sky would lag behind the colours set below it.
    setSkyGradient(mixed(&Colors::skyTop), mixed(&Colors::skyBottom), true);
    setDepthWallGradient(mixed(&Colors::depthWall));
    setPlatformAmbientColor(mixed(&Colors::platform));
    SetAmbientColor(mixed(&Colors::ambient));
    glowSunMaterial->setColor("_TintColor", mixed(&Colors::glow));
    sunFlareSR->color = mixed(&Colors::flare);
    SetSunTextureColor(mixed(&Colors::disc));
}

void SunScript::showColorsOf(float p) {
    // Once the day is ruled out, what is not morning is evening. The tests below take the morning
    // in rising and the evening in falling order, so a single bound is enough for each.
    const bool morning = p < postDawnTimeEnd;
    // In the evening the bounds come in falling order, so the result still grows towards daylight:
    // with the default times, 0.72 lies between 0.75 and 0.7 and gives 0.6.
    const auto within = [p](float darker, float brighter) { return inverseLerp(darker, brighter, p); };
    // Rises to 1 halfway through the day and falls back: with the default times, 0.35 gives 0,
    // 0.425 gives 0.5, 0.5 gives 1 and 0.575 gives 0.5 again.
    if (isDay(p))
        blend(Stage::DayBegin, Stage::DayMiddle, 1 - std::abs(2 * within(postDawnTimeEnd, preDuskTimeBegin) - 1));
    else if (morning ? p < dawnTimeBegin : p >= duskTimeEnd)
        updatePreDawn(morning ? within(preDawnTimeBegin, dawnTimeBegin) : within(postDuskTimeEnd, duskTimeEnd));
    else if (morning ? p < dawnTimeMid : p >= duskTimeMid)
        updateFirstHalfOfDawn(morning ? within(dawnTimeBegin, dawnTimeMid) : within(duskTimeEnd, duskTimeMid));
    else if (morning ? p < dawnTimeEnd : p >= duskTimeBegin)
        updateSecondHalfOfDawn(morning ? within(dawnTimeMid, dawnTimeEnd) : within(duskTimeMid, duskTimeBegin));
    else
        updatePostDawn(morning ? within(dawnTimeEnd, postDawnTimeEnd) : within(duskTimeBegin, preDuskTimeBegin));
}

void SunScript::updatePreDawn(float partOfTimePeriod) {
    blend(Stage::Night, Stage::DawnBegin, partOfTimePeriod);
}

void SunScript::updateFirstHalfOfDawn(float partOfTimePeriod) {
    blend(Stage::DawnBegin, Stage::DawnMiddle, partOfTimePeriod);
    // The moon's glow is not part of Colors, and of the four stretches only this one changes it.
    // At dusk the part runs from 1 to 0, which brings the glow back to its dawnBegin colour.
    glowMoonMaterial->setColor("_TintColor",
                               lerpClamped(moonGlow_dawnBeginColor, moonGlow_dawnMiddleColor, partOfTimePeriod));
}

void SunScript::updateSecondHalfOfDawn(float partOfTimePeriod) {
    blend(Stage::DawnMiddle, Stage::PostDawnBegin, partOfTimePeriod);
}

void SunScript::updatePostDawn(float partOfTimePeriod) {
    blend(Stage::PostDawnBegin, Stage::DayBegin, partOfTimePeriod);
}

void SunScript::setSkyGradient(Color topColor, Color bottomColor, bool setInstantly) {
    if (!setInstantly && Time::time() - updatedLastTime <= gradientThrottle)
        return;
    // Instant calls are stamped too, so they also hold off the next throttled one.
    updatedLastTime = Time::time();
    SpriteDiffuseGradientMaterial->setColor("_Color2", topColor);
    SpriteDiffuseGradientMaterial->setColor("_Color", bottomColor);
}

void SunScript::setDepthWallGradient(Color color) {
    // The instance is tested first, so that game() is not called without one.
    if (GameController::instance && game().activeBackground == Background::FourthChapter)
        setGlobalColor("_DepthWallAmbientImitation", color);
}

void SunScript::setPlatformAmbientColor(Color color) {
    setGlobalColor("_AmbientImitation", color);
}

void SunScript::SetSunTextureColor(Color color) {
    sunTextureMR->ownMaterial().setColor("_TintColor", color);
}

void SunScript::SetMoonTextureColor(Color color) {
    moonTextureMR->ownMaterial().setColor("_TintColor", color);
}

void SunScript::SetAmbientColor(Color color) {
    // The light takes the colour as it is; the two calls below each lighten it for themselves.
    setAmbientLight(color);
    SetRocketAmbientColorEdited(color);
    SetMainMenuTitleAmbientColorEdited(color);
}

void SunScript::SetRocketAmbientColorEdited(Color color) {
    const RocketScript* rocket = playerRocket();
    // These two skins keep their own colours.
    if (rocket && rocket->rocketType != RocketSkin::RainbowSkin && rocket->rocketType != RocketSkin::AngelSkin)
        SetRocketAmbientColor(lightened(color, 2.2f, 3));
}

void SunScript::SetRocketAmbientColor(Color color) {
    // Looked up again because this method can be called directly, and then the colour is applied
    // unlightened and to any skin.
    const RocketScript* rocket = playerRocket();
    if (!rocket)
        return;
    if (rocket->rocketBodyMR)
        rocket->rocketBodyMR->ownMaterial().setColor(color);
    for (const auto& piece : rocket->brokenPiecesMR)
        if (piece)
            piece->ownMaterial().setColor(color);
}

void SunScript::SetMainMenuTitleAmbientColorEdited(Color color) {
    // The title keeps its present alpha, whatever alpha the ambient colour has.
    if (const MaterialPtr& title = TQTitleMeshScript::materialStat)
        title->setColor(lightened(color, 2.5f, 3.3f).withAlpha(title->color().a));
}

}  // namespace tq
