#include "objects/sky/scenery/SceneryLight.h"

#include "objects/sky/SunScript.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// Light from straight ahead flattens the facets, so it changes sides briskly, and this share of a day after noon and
/// midnight.
constexpr float turnDelay = 0.09f;
constexpr float turnBriskness = 4;

}  // namespace

REGISTER_COMPONENT(SceneryLight);

void SceneryLight::lateUpdate() {
    const auto& sky = object().get<SunScript>();
    setGlobalColor("_SkyTop", sky.SpriteDiffuseGradientMaterial->color("_Color2"));
    setGlobalColor("_SkyHorizon", sky.SpriteDiffuseGradientMaterial->color("_Color"));
    setGlobalColor("_LightSide", {clampTo(turnBriskness * std::sin(2 * pi * (sky.phase() - turnDelay)), -1.f, 1.f)});
}

}  // namespace tq
