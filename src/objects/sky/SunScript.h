#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tq {

class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

/// The key colours of the global colour "_DepthWallAmbientImitation".
struct DepthWallColors {
    Color wallDepth_nightColor, wallDepth_dawnBeginColor, wallDepth_dawnMiddleColor, wallDepth_postDawnBeginColor,
        wallDepth_dayBeginColor, wallDepth_dayMiddleColor;

    void fields(Fields& f);
};

/// The endless day of one backdrop: its sky, its light, and its sun, moon and stars. Dusk is dawn played backwards.
class SunScript : public Component {
public:
    float dayNightLength = 100;  ///< Game seconds; positive.
    float curTime = 0;           ///< Seconds since midnight.

    // Fractions of the day, in rising order.
    float preDawnTimeBegin = 0.15f, dawnTimeBegin = 0.2f, dawnTimeMid = 0.25f, dawnTimeEnd = 0.3f,
          postDawnTimeEnd = 0.35f;
    float preDuskTimeBegin = 0.65f, duskTimeBegin = 0.7f, duskTimeMid = 0.75f, duskTimeEnd = 0.8f,
          postDuskTimeEnd = 0.85f;

    // Sun, moon and stars
    Ref<SceneObject> sunObject, moonObject, sunRotatinPivotPoint;
    Ref<SceneObject> SunGlowObject, SunFlareObject, MoonGlowObject;
    Ref<SpriteRenderer> sunFlareSR;
    Ref<MeshRenderer> sunTextureMR, moonTextureMR;
    Ref<ParticleSystem> stars, fallingStars;
    std::vector<Ref<ParticleSystem>> cloudsList;
    float distanceFromCenterToSunMoon = 0;  ///< In the pivot's own space, whose scale may stretch the orbit.
    Vec2 sunSize{1}, sunFlareSize{1}, moonSize{1};
    float SunHorizonScaleEffect = 1, MoonHorizonScaleEffect = 1;  ///< The scale at the horizon.

    MaterialPtr SpriteDiffuseGradientMaterial;  ///< The sky: "_Color2" at the top, "_Color" at the bottom.
    MaterialPtr glowSunMaterial, glowMoonMaterial;

    // Key colours
    Color sky_nightColorTop, sky_dawnBeginColorTop, sky_dawnMiddleColorTop, sky_postDawnBeginColorTop,
        sky_dayBeginColorTop, sky_dayMiddleColorTop;
    Color sky_nightColorBottom, sky_dawnBeginColorBottom, sky_dawnMiddleColorBottom, sky_postDawnBeginColorBottom,
        sky_dayBeginColorBottom, sky_dayMiddleColorBottom;
    Color ambient_nightColor, ambient_dawnBeginColor, ambient_dawnMiddleColor, ambient_postDawnBeginColor,
        ambient_dayColor;
    Color sunGlow_nightColor, sunGlow_dawnBeginColor, sunGlow_dawnMiddleColor, sunGlow_postDawnBeginColor,
        sunGlow_dayColor;
    Color sunFlare_nightColor, sunFlare_dawnBeginColor, sunFlare_dawnMiddleColor, sunFlare_postDawnBeginColor,
        sunFlare_dayColor;
    Color sunTexture_nightColor, sunTexture_dawnBeginColor, sunTexture_dawnMiddleColor, sunTexture_postDawnBeginColor,
        sunTexture_dayBeginEndColor, sunTexture_dayMiddleColor;
    Color platformAmbient_nightColor, platformAmbient_dawnBeginColor, platformAmbient_dawnMiddleColor,
        platformAmbient_postDawnBeginColor, platformAmbient_dayBeginColor, platformAmbient_dayMiddleColor;
    Color moonGlow_dawnBeginColor, moonGlow_dawnMiddleColor;  ///< By night and by day.
    Color moonTextureColor;
    DepthWallColors depthWallColors;

    float updatedLastTime = 0;  ///< Game time at which the sky's gradient was last set.

    /// 0 at midnight, 0.5 at noon.
    float phase() const { return curTime / dayNightLength; }

    /// Shows the sky of `curTime` at once.
    void StartMethod();

    void setSunAndMoonPosition();
    void setStars();
    void SetMoonSunSize();
    /// Shrinks the glows to where they can be seen, as their tints fade.
    void fitGlows();
    void setSunActive(bool active);
    void setMoonActive(bool active);

    /// Sets the ambient light, and the tints of the rocket and the title that follow from it.
    void SetAmbientColor(Color color);
    void SetRocketAmbientColorEdited(Color color);
    void SetRocketAmbientColor(Color color);
    void SetMainMenuTitleAmbientColorEdited(Color color);

    /// Unless `setInstantly`, it does nothing within a second of the last time.
    void setSkyGradient(Color topColor, Color bottomColor, bool setInstantly);
    void setDepthWallGradient(Color color);
    void setPlatformAmbientColor(Color color);
    void SetSunTextureColor(Color color);
    void SetMoonTextureColor(Color color);

    // The four stretches from night to day, each from 0 to 1.
    void updatePreDawn(float partOfTimePeriod);
    void updateFirstHalfOfDawn(float partOfTimePeriod);
    void updateSecondHalfOfDawn(float partOfTimePeriod);
    void updatePostDawn(float partOfTimePeriod);

    void fields(Fields& f) override;

private:
    /// The moments for which there are key colours.
    enum class Stage { Night, DawnBegin, DawnMiddle, PostDawnBegin, DayBegin, DayMiddle };
    struct Colors;

    void start() override { StartMethod(); }
    void update() override;

    bool isNight(float p) const { return p <= preDawnTimeBegin || p >= postDuskTimeEnd; }
    bool isDay(float p) const { return p >= postDawnTimeEnd && p <= preDuskTimeBegin; }
    void colorFields(Fields& f);
    void switchLights(float from, float to);

    /// Not for the night, whose colours stay as the dusk left them.
    void showColorsOf(float p);
    Colors colorsAt(Stage stage) const;
    void blend(Stage from, Stage to, float t);
};

}  // namespace tq
