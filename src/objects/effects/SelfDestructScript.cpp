/*
 * Runs one timer at a time, then gives the object back to its pool or destroys it.
 */
#include "objects/effects/SelfDestructScript.h"

#include "core/helpers/ObjectPool.h"
#include "objects/effects/Spawning.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SelfDestructScript);

void SelfDestructScript::fields(Fields& f) {
    FIELDS(f, TimeToLive, objectPool);
}

void SelfDestructScript::start() {
    if (!death_.running())
        death_ = callAfter(TimeToLive, [this] { Die(); });
}

void SelfDestructScript::Die() {
    // After an early death, a timer left running could end the object's next life too soon.
    death_.stop();
    returnOrDestroy(object(), objectPool.get());
}

}  // namespace tq
