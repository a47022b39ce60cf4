/*
 * Times how long the rocket stands in the landing zone and turns a full timer into a win. The
 * sensor restarts the timer through TriggerLandingProgressBar, and the physics steps then add to
 * it in advanceLanding until win runs. Winning sets isLevelWon, which ends thrust and crash
 * checks, and then records the time, announces what comes next and launches the fireworks. The
 * success toast has to be shown first, since later news is appended to it.
 */
#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "objects/decor/FireworksAudioScript.h"

namespace tq {
namespace {

constexpr float newsSeconds = 5;

/// Whoever has finished this level is asked for a rating.
constexpr int ratingPackId = 1;
constexpr int ratingLevelId = 19;

void appendNews(std::string_view text) {
    Toast::ShowAppend(GameController::FirstLetterToUpper(text), newsSeconds, false);
}

void promptNextLevel() {
    const std::string& prompt = game().IsPC ? L::pressAnyButtonToLoadNextLevel : L::touchScreenNextLevel;
    MessageText::Show(GameController::FirstLetterToUpper(prompt), false);
}

// Chapters are told apart by address, so the argument must be the element of levelPacksList
// itself; a copy would count as neither the first nor the last. The last chapter gets no prompt,
// as no level follows it.
void announceEndOfChapter(const LevelPack& chapter) {
    appendNews(L::format(L::chapterCompleted, chapter.name));
    if (ToolCanvasScript::IsHardcoreModeAvailable() && !game().global.hardcore)
        appendNews(L::hardcoreModeUnlocked);
    if (&chapter == &game().levelPacksList.front() && !game().global.hardcore)
        appendNews(L::cosmicSkinUnlockedHint);
    if (&chapter != &game().levelPacksList.back())
        promptNextLevel();
}

void announceProgress() {
    if (game().checkIfLevelLastInLevelPack(game().currentLevelPackId, game().currentLevelId))
        announceEndOfChapter(*game().getLevelPack(game().currentLevelPackId));
    else
        promptNextLevel();
}

// Looks for a stored time of the rating level, not for a win of that level just now, so winning
// another level later can open the panel too.
void askForRatingOnce() {
    Global& global = game().global;
    // The panel's ways out lead to the campaign's screens, so it never opens over an editor level.
    if (game().IsPC || global.showedRateDialog || game().CurrentScreen() == ScreenType::EditorGeneratorPlayScreen ||
        !global.bestTimesLevels.contains(GameController::getResourceLabyrinthLevelName(ratingPackId, ratingLevelId)))
        return;
    game().ToolCanvas->ActivateRateGamePanel();
    // Set and saved as soon as the panel opens, so the question does not come again whatever the
    // player answers.
    global.showedRateDialog = true;
    Global::Save(global, true, true);
}

}  // namespace

void RocketScript::TriggerLandingProgressBar(bool active) {
    if (isRocketExploded)
        return;
    standingOnLandSite = active;
    // Time does not add up over several touches: leaving after 1.4 s and coming back starts again
    // from zero.
    deltaTimeLanding = 0;
    showLandingProgress();
    // After a win the timer stands still, and a bar would hang there for good.
    ProgressBar->setActive(active && !game().isLevelWon);
}

void RocketScript::showLandingProgress() {
    const float progress = inverseLerp(0, timeToAcceptLanding, deltaTimeLanding);
    ProgressFillBar->setLocalScale(Vec2(progress, ProgressFillBar->localScale().y));
    // Shifts the fill as it shrinks, so that its left edge stays put. For a fill one unit wide at
    // half progress, the scale is 0.5 and x is -0.25, which leaves the edge at -0.5.
    ProgressFillBar->setLocalPosition(Vec2((progress - 1) / 2, ProgressFillBar->localPosition().y));
}

void RocketScript::advanceLanding() {
    // A full timer is not advanced again, so win is not run twice. At 0.02 s a step, the default
    // 1.5 s takes about 75 steps.
    if (deltaTimeLanding >= timeToAcceptLanding)
        return;
    deltaTimeLanding += Time::fixedDeltaTime;
    showLandingProgress();
    if (deltaTimeLanding >= timeToAcceptLanding)
        win();
}

void RocketScript::win() {
    // Switched off by hand, since fly stops applying thrust after a win but would leave flames and
    // sound running.
    setLeftThrust(false);
    setRightThrust(false);
    Toast::Show(L::succesfulLanding);
    game().isLevelWon = true;
    MusicManager::instance->audioSourceSuccess->play();
    recordLanding();
    ProgressBar->setActive(false);
    // Levels played from the editor get no news of chapters and no prompt for a next level.
    if (game().CurrentScreen() == ScreenType::PlayScreen)
        announceProgress();
    launchFireworks();
    askForRatingOnce();
    showAdAfterEditorLevel();
}

void RocketScript::recordLanding() {
    TimerScript& timer = *game().Timer;
    // The timer is paused before its time is read, so the text shown and the time stored belong to
    // the same moment.
    timer.PauseTimer(false);
    timer.UpdateTimerTextWithHighestPrecision();
    const bool isRecord = game().setBestLevelTime(game().currentLevelPackId, game().currentLevelId, timer.timePassed);
    // Comes after the new time is stored, so a record is included. What is sent is the best time,
    // even if this flight was slower.
    sendBestTime(game().currentLevelPackId, game().currentLevelId);
    CheckAchievementsAfterWinningLevel();
    if (isRecord && timer.ShowingTimer())
        appendNews(L::brokenTimeRecord);
}

// The chapter's id, not the background, chooses the set of fireworks. Each firework is given the
// music manager's audio source to sound through.
void RocketScript::launchFireworks() {
    for (const Template& firework :
         game().currentLevelPackId == darkPackId ? fireworksPrefabsSpriteLights : fireworksPrefabs)
        firework.instantiate(fireworksPosTransform->position(), {}, &*RocketBody)
            .get<FireworksAudioScript>()
            .audioSource = MusicManager::instance->audioSourceFireworks;
}

}  // namespace tq
