/*
 * Two trigger relays filter what they touch by tag and pass the result to the rocket. The leg
 * sensor also consults the player's setting and repeats its request on each stay event, while the
 * landing sensor reports entry and exit alone.
 */
#include "core/rocket/parts/RocketSensors.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

bool callsForLegs(std::string_view tag) {
    const LegDeployment setting = game().global.legDeployment;
    // Away from the play screens a platform calls for legs whatever the setting, even Manual.
    if (tag == "platform")
        return setting == LegDeployment::Auto || !isPlayScreen(game().CurrentScreen());
    return tag == "landingSite" && setting == LegDeployment::AutoAboveLandingSite;
}

}  // namespace

REGISTER_COMPONENT(AutomaticLegsDeployScript);
REGISTER_COMPONENT(TriggerLandingProgressBarScript);

void AutomaticLegsDeployScript::fields(Fields& f) {
    FIELDS(f, rocketScript);
}

void AutomaticLegsDeployScript::deployFor(const Collider& other, bool deployed) const {
    if (callsForLegs(other.object().tag))
        rocketScript->setLegsDeployed(deployed);
}

void TriggerLandingProgressBarScript::fields(Fields& f) {
    FIELDS(f, rocketScript);
}

void TriggerLandingProgressBarScript::report(const Collider& other, bool inside) const {
    if (other.object().tag == "landingSite")
        rocketScript->TriggerLandingProgressBar(inside);
}

}  // namespace tq
