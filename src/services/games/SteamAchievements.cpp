/*
 * Keeps the first SteamAchievements component alive across scenes, while a later one destroys
 * itself on waking, and passes each award to GPG and then to that component if it exists.
 */
#include "services/games/SteamAchievements.h"

#include "platform/scene/Fields.h"
#include "services/games/GPG.h"

namespace tq {

REGISTER_COMPONENT(SteamAchievements);

void SteamAchievements::awake() {
    if (instance)
        return object().destroy();
    instance = this;
    object().keepAcrossScenes();
}

void awardAchievement(ConfigValue achievement) {
    GPG::UnlockAchievement(achievement);
    if (SteamAchievements::instance)
        SteamAchievements::instance->UnlockSteamAchievement(achievement.name);
}

}  // namespace tq
