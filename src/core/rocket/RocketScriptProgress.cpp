/*
 * Reports times and achievements to the game services and decides which skins the player may use.
 * A win checks the achievements, and a win and a failure alike send the level's best time through
 * sendBestTime. Skins are judged by the number of completed levels on PC, while elsewhere only the
 * cosmic skin has a requirement. The static methods work from the game's stored progress and need
 * no rocket.
 */
#include "core/GameController.h"
#include "core/levels/LevelCompletionUtility.h"
#include "core/rocket/RocketScript.h"
#include "platform/base/EnumNames.h"
#include "platform/physics/HingeJoint.h"
#include "services/ads/GMA.h"
#include "services/games/GPG.h"
#include "services/games/GPGSIds.h"
#include "services/games/SteamAchievements.h"

// Scores, achievements and the skins that progress unlocks.

namespace tq {
namespace {

struct ChapterAchievements {
    ConfigValue normal;
    ConfigValue hardcore;
};

// The position in the table is the chapter's id, counted from 0, so the order of the rows matters.
// A new row is taken up by the loop over the table without further change.
constexpr std::array<ChapterAchievements, 4> chapterAchievements{{
    {GPGSIds::achievement_chapter_1, GPGSIds::achievement_chapter_1_on_hardcore},
    {GPGSIds::achievement_chapter_2, GPGSIds::achievement_chapter_2_on_hardcore},
    {GPGSIds::achievement_chapter_3, GPGSIds::achievement_chapter_3_on_hardcore},
    {GPGSIds::achievement_chapter_4, GPGSIds::achievement_chapter_4_on_hardcore},
}};

}  // namespace

void RocketScript::SendScoreToLeaderboard(int levelPackId, int levelId, float timeInSeconds) {
    const auto& leaderboards = game().levelLeaderboardDictionary;
    const auto leaderboard = leaderboards.find({levelPackId, levelId});
    // Rounds down to whole milliseconds: 12.3456 s is sent as 12345.
    const double milliseconds = std::floor(timeInSeconds * 1000);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. Zero, negative and overlong times are dropped silently, as are levels without a
    // leaderboard.
    if (leaderboard != leaderboards.end() && milliseconds > 0 && milliseconds <= std::numeric_limits<int>::max())
        GPG::SetLeaderboardScore(leaderboard->second, static_cast<int>(milliseconds));
}

void RocketScript::sendBestTime(int levelPackId, int levelId) {
    SendScoreToLeaderboard(levelPackId, levelId, game().getBestLevelTimeOverall(levelPackId, levelId));
}

// Goes through all levels, finished or not, and relies on SendScoreToLeaderboard to drop those
// with no usable time.
void RocketScript::SendAllScoresToLeaderboard() {
    for (const LevelPack& pack : game().levelPacksList)
        for (const Level& level : pack.levelsList)
            sendBestTime(pack.id, level.id);
}

void RocketScript::CheckAchievementsAfterWinningLevel() {
    if (game().currentLevelPackId == 1 && game().currentLevelId == 1 && !game().global.hardcore)
        awardAchievement(GPGSIds::achievement_first_steps);
    // Every chapter is checked after every win, not just the one being played, so an award that
    // did not get through earlier is tried again.
    for (int chapter = 0; chapter < std::ssize(chapterAchievements); ++chapter) {
        if (LevelCompletionUtility::checkIfLastLevelInLevelPackIsCompleted(chapter, false))
            awardAchievement(chapterAchievements.at(chapter).normal);
        if (LevelCompletionUtility::checkIfLastLevelInLevelPackIsCompleted(chapter, true))
            awardAchievement(chapterAchievements.at(chapter).hardcore);
    }
    // The legs hang on hinges of the body, so finding none means the rocket landed with both legs
    // lost. One remaining leg is enough to miss this award.
    if (!RocketBody->find<HingeJoint>())
        awardAchievement(GPGSIds::achievement_extreme_landing);
}

void RocketScript::IncrementCrashRocketAchievement() {
    GPG::IncrementAchievement(GPGSIds::achievement_only_forward_no_step_back);
    GPG::IncrementAchievement(GPGSIds::achievement_never_give_up);
}

void RocketScript::showAdAfterEditorLevel() {
    if (game().CurrentScreen() == ScreenType::EditorGeneratorPlayScreen)
        game().gma->ShowInterstitial();
}

// A failed flight stores no time of its own; the best time already held is sent again.
void RocketScript::OnLevelFail() {
    showAdAfterEditorLevel();
    sendBestTime(game().currentLevelPackId, game().currentLevelId);
}

bool RocketScript::RequirementsForCosmicSkinAreMet() {
    return LevelCompletionUtility::checkIfLastLevelInLevelPackIsCompletedOnNormal(0);
}

// The switch has no default, so a skin added to the enum needs its own case here or ends in the
// failure below.
int RocketScript::LevelsRequiredCompletedOverallToUnlockSkinOnPC(RocketSkin rocketSkin) {
    switch (rocketSkin) {
    case RocketSkin::UsualSkin: return 0;
    case RocketSkin::CosmicSkin: return 10;
    case RocketSkin::TelekineticSkin: return 20;
    case RocketSkin::RainbowSkin: return 30;
    case RocketSkin::SteamSkin: return 50;
    case RocketSkin::AngelSkin: return 80;
    }
    fail("rocket skin: {}", enumName(rocketSkin));
}

bool RocketScript::RequirementsForRocketSkinAreMet(RocketSkin rocketSkin) {
    // Looked up before the platform is tested, so an unknown skin fails everywhere, not just on
    // PC. On PC, 30 completed levels unlock RainbowSkin and 29 do not.
    const int required = LevelsRequiredCompletedOverallToUnlockSkinOnPC(rocketSkin);
    if (game().IsPC)
        return LevelCompletionUtility::GetOverallNumberOfLevelsCompletedNormalAndHardcore(game().global) >= required;
    return rocketSkin != RocketSkin::CosmicSkin || RequirementsForCosmicSkinAreMet();
}

}  // namespace tq
