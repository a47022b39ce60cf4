/*
 * Fills one row of a chapter's level list and turns a click on it into either a signal or a
 * refusal. set() lets the base class paint the row as an open level, then overrides colours and
 * animation if the level is locked. A click on an open row reaches OnClick() through the wiring in
 * ListRow::awake(), and one on a locked row through the pointer handler added here. OnClick()
 * tells the two apart by `button->interactable`, which set() keeps.
 */
#include "menus/lists/LevelListItemScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/music/MusicManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/games/GPG.h"

namespace tq {

REGISTER_COMPONENT(LevelListItemScript);

void LevelListItemScript::fields(Fields& f) {
    ListRow::fields(f);
    FIELDS(f, lockedTextColor, lockedVertStripeColor, LeaderboardButton, stateIcon);
}

void LevelListItemScript::awake() {
    ListRow::awake();
    // A locked row has no click of its own, but still answers the pointer.
    button->onPointerClick.connect(*this, [this](const PointerEvent&) {
        // Without this test an open row would answer one click twice, here and through onClick.
        if (!button->interactable)
            OnClick();
    });
    if (LeaderboardButton)
        LeaderboardButton->onClick.connect(*this, [this] { showLeaderboard(); });
}

void LevelListItemScript::set(int levelId, int packId, float /*difficulty*/, float bestTime,
                              std::string_view /*createdBy*/, std::string_view levelName, bool available,
                              int indexNumber) {
    id = levelId;
    levelPackId = packId;
    show(indexNumber, levelName, bestTime);
    // Depends on the timer mode alone: with TimerMode::Always the name is raised even on a row
    // that has no best time.
    SetTextOnePositionInMiddle(game().global.timerMode != TimerMode::Always);
    if (LeaderboardButton)
        LeaderboardButton->object().setActive(!text2->text().empty() && GPG::IsPlayServicesAvailable());

    button->interactable = available;
    // Must follow show(), which has just set the open level's colours and, for a best time of 0,
    // switched the animator on.
    if (!available) {
        setStateColors(lockedTextColor, lockedVertStripeColor);
        AnimatorController->setEnabled(false);
    }
    stateIcon->icon = Icon(!available ? "lock" : (bestTime > 0 ? "check" : "play"));
    // An open row takes the stripe colour that show() chose, so the icon matches the completed or
    // available state.
    stateIcon->color = available ? FirstVertSprite->color : lockedTextColor;
}

void LevelListItemScript::OnClick() {
    MusicManager::playClick();
    if (button->interactable)
        m_callbackSingleClick.emit(levelPackId, id);
    else
        Toast::Show(L::completeEarlierLevels);
}

void LevelListItemScript::showLeaderboard() const {
    MusicManager::playClick();
    const auto& leaderboards = game().levelLeaderboardDictionary;
    if (const auto match = leaderboards.find({levelPackId, id}); match != leaderboards.end())
        GPG::ShowLeaderboard(match->second);
}

}  // namespace tq
