/*
 * Names the achievements as compile-time constants, so that code awarding one passes a checked
 * symbol instead of a loose string. Each constant's text is the same as its own identifier, and
 * awardAchievement hands that name to SteamAchievements and the constant itself to GPG. Being
 * constexpr at namespace scope, they have internal linkage, so the header can be included in many
 * source files without clashing definitions.
 */
#pragma once

#include "core/config/GameConfig.h"

/// The achievements. Each converts to its identifier at the game services, and has its own `name`.
namespace tq::GPGSIds {

constexpr ConfigValue achievement_first_steps{"achievement_first_steps"};
constexpr ConfigValue achievement_only_forward_no_step_back{"achievement_only_forward_no_step_back"};
constexpr ConfigValue achievement_never_give_up{"achievement_never_give_up"};
constexpr ConfigValue achievement_chapter_1{"achievement_chapter_1"};
constexpr ConfigValue achievement_chapter_2{"achievement_chapter_2"};
constexpr ConfigValue achievement_chapter_3{"achievement_chapter_3"};
constexpr ConfigValue achievement_chapter_4{"achievement_chapter_4"};
constexpr ConfigValue achievement_chapter_1_on_hardcore{"achievement_chapter_1_on_hardcore"};
constexpr ConfigValue achievement_chapter_2_on_hardcore{"achievement_chapter_2_on_hardcore"};
constexpr ConfigValue achievement_chapter_3_on_hardcore{"achievement_chapter_3_on_hardcore"};
constexpr ConfigValue achievement_chapter_4_on_hardcore{"achievement_chapter_4_on_hardcore"};
constexpr ConfigValue achievement_transformation{"achievement_transformation"};
constexpr ConfigValue achievement_extreme_landing{"achievement_extreme_landing"};

}  // namespace tq::GPGSIds
