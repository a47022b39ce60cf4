/*
 * Registers the level's two markers as fields and, on waking, looks up by name inside the level
 * whichever one was left unset.
 */
#include "core/levels/LevelPrefabScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LevelPrefabScript);

void LevelPrefabScript::fields(Fields& f) {
    FIELDS(f, RocketPosition, LandingSite);
}

void LevelPrefabScript::awake() {
    if (!RocketPosition)
        RocketPosition = object().findDescendant("RocketPosition");
    if (!LandingSite)
        LandingSite = object().findDescendant("LandingSite");
}

}  // namespace tq
