#include "core/levels/LevelPrefabScript.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LevelPrefabScript);

void LevelPrefabScript::fields(Fields& f) {
    FIELDS(f, RocketPosition, LandingSite);
}

}  // namespace tq
