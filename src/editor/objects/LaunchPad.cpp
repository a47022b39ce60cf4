/*
 * Puts a pad under the rocket at the start and switches the generators off until a side engine
 * fires, which removes the pad and switches them on again. Without a pad or a rocket, a physics
 * step does nothing.
 */
#include "editor/objects/LaunchPad.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float steepestTilt = 5;

}  // namespace

REGISTER_COMPONENT(LaunchPad);

void LaunchPad::fields(Fields& f) {
    FIELDS(f, prefab);
}

void LaunchPad::putUp(SceneObject* parent) {
    // Counts a tilt to either side; one of exactly 5 degrees still gets a pad.
    if (std::abs(deltaAngle(0, object().angle())) > steepestTilt)
        return;
    pad_ = prefab.instantiate(object().position(), {}, parent);
    // Lets the next physics step silence the generators again for the new pad.
    holdingFire_ = false;
}

void LaunchPad::fixedUpdate() {
    const Ref<RocketScript> rocket = game().rocket;
    if (!pad_ || !rocket)
        return;
    if (rocket->isLeftEngineFiring() || rocket->isRightEngineFiring()) {
        pad_->destroy();
        setGeneratorsWorking(true);
    } else if (!std::exchange(holdingFire_, true)) {
        // Not before they have started, which makes them forget a rocket that is in reach already.
        setGeneratorsWorking(false);
    }
}

void LaunchPad::setGeneratorsWorking(bool working) const {
    // Looks them up anew at each switch, among everything below this object's parent, which must
    // exist.
    for (RocketGeneratorScript* generator : object().parent()->findAllInChildren<RocketGeneratorScript>())
        generator->setEnabled(working);
}

}  // namespace tq
