#include "objects/triggers/DissolveOnTrigger.h"

#include "objects/decor/DissolveController.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace tq {

REGISTER_COMPONENT(DissolveOnTrigger);

void DissolveOnTrigger::fields(Fields& f) {
    DelayedSwitch::fields(f);
    FIELDS(f, time);
}

// The material outlives the level, so a second attempt would find it dissolved.
void DissolveOnTrigger::start() {
    object().get<DissolveController>().Show(0, 0, 0, 0);
}

void DissolveOnTrigger::act(bool on) {
    object().get<DissolveController>().Show(on ? 0 : 1, on ? 1 : 0, time, 0);
}

}  // namespace tq
