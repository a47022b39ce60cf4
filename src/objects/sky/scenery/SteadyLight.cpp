/*
 * Resets both global ambient tints to white each time the component is enabled, and the sun
 * script's ambient colour too where a game and its sun exist.
 */
#include "objects/sky/scenery/SteadyLight.h"

#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SteadyLight);

void SteadyLight::onEnable() {
    setGlobalColor("_AmbientImitation", Color::white());
    setGlobalColor("_DepthWallAmbientImitation", Color::white());
    if (GameController::instance && game().sunScript)
        game().sunScript->SetAmbientColor(Color::white());
}

}  // namespace tq
