#pragma once

#include "core/config/GameConfig.h"
#include "platform/scene/Component.h"

namespace tq {

/// Told of each achievement by its name in `GPGSIds`. No build of the game has a desktop store to pass it on to.
class SteamAchievements : public Component {
public:
    static inline Ref<SteamAchievements> instance;

    void UnlockSteamAchievement(std::string_view /*ID*/) {}
    void DEBUG_LockSteamAchievement(std::string_view /*ID*/) {}
    bool TestSteamAchievement(std::string_view /*ID*/) const { return false; }

private:
    void awake() override;
};

struct SteamManager {
    static constexpr bool Initialized = false;

    static int GetSteamLanguage() { return 0; }
};

/// Tells both the game services and the store.
void awardAchievement(ConfigValue achievement);

}  // namespace tq
