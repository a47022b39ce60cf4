/*
 * Fills one scrolling panel with either chapter rows or level rows and takes the player from
 * chapter to level and back. Touching a chapter row checks that the chapter is open, switches
 * screen and builds the level rows; touching a level row loads that level and tears the list down.
 * Both kinds of row go into the same grid of LevelsPanel, so the chapter rows have to be destroyed
 * before level rows are added. The two row vectors double as flags: a list that still has rows is
 * reused, not built again.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/Toast.h"
#include "menus/lists/LevelListItemScript.h"
#include "menus/lists/LevelPackListItemScript.h"
#include "menus/lists/LevelsPanelScript.h"
#include "menus/music/MusicManager.h"
#include "menus/panels/LevelEditorGeneratorHintScript.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Scrollbar.h"

namespace tq {
namespace {

constexpr int firstLevelId = 1;

/// The frames that a list needs to take in new rows.
constexpr int layoutFrames = 2;

}  // namespace

void ToolCanvasScript::enterListScreen() {
    game().SetCameraSize();
    setShown({BackButton}, true);
    destroyRows(levelPackItemList);
    SetChapterButtonsActive(false, false);
}

// A closed chapter gives a toast and changes nothing else, neither the screen nor the panel.
// quitLevel relies on that when it looks at LevelsPanel afterwards to see whether the list opened.
void ToolCanvasScript::LevelPackItemTouched(int levelPackId) {
    MusicManager::playClick();
    if (const auto reason = whyChapterIsClosed(levelPackId)) {
        Toast::Show(*reason);
        return;
    }
    enterScreen(ScreenType::LevelsScreen);
    enterListScreen();
    ActivateLevelsPanel();

    if (!levelItemsList.empty())
        levelItemsList.front()->get<Button>().select();
    else if (const LevelPack* pack = game().getLevelPack(levelPackId))
        addLevelRows(*pack);
}

void ToolCanvasScript::ActivateLevelsPanel() {
    if (!LevelsPanel) {
        LevelsPanel = prefabLevelsPanel.instantiate(SafeAreaTransform.get());
        LevelsPanel->setSiblingIndex(0);
        LevelsPanelScrollBar = LevelsPanel->findInChildren<Scrollbar>();
    }
    LevelsPanel->setActive(true);
    LevelsPanelScrollBar->setValue(1);
}

// Adds a row per level and looks for the one to play next, which is the last open one. With best
// times 12, 15, 0, 0 the first three levels are open and index 2 is next, so the scroll value
// becomes 1 - 2/3, about 0.33, where 1 is the top. If the last level is completed nothing is next:
// the scroll value stays as it was and the first row gets the focus.
void ToolCanvasScript::addLevelRows(const LevelPack& pack) {
    const auto& panel = LevelsPanel->get<LevelsPanelScript>();
    panel.setTitle(L::format(L::chapterTitle, pack.name));

    const int lastIndex = static_cast<int>(pack.levelsList.size()) - 1;
    std::optional<int> nextToPlay;
    bool previousCompleted = false;
    for (int index = 0; index <= lastIndex; ++index) {
        const Level& level = pack.levelsList[index];
        const float bestTime = game().getBestLevelTime(pack.id, level.id);
        // The exchange has to stand left of the ||. On the right it would be skipped for the first
        // level, its completion would not be carried over, and the second level would stay closed.
        const bool open = std::exchange(previousCompleted, bestTime > 0) || level.id == firstLevelId;
        if (open)
            nextToPlay = index == lastIndex && bestTime > 0 ? std::nullopt : std::optional(index);

        auto& row = prefabLevelItem.instantiate(panel.gridWithItems.get()).get<LevelListItemScript>();
        row.maskRT = panel.maskRT;
        row.set(level.id, pack.id, level.difficulty, bestTime, level.creatorName, level.levelName, open, index + 1);
        row.m_callbackSingleClick.connect(*this, &ToolCanvasScript::LevelItemTouched);
        levelItemsList.emplace_back(row.object());
    }

    if (nextToPlay)
        SetLevelsPanelScrollBarValue(1 -
                                     inverseLerp(0, static_cast<float>(lastIndex), static_cast<float>(*nextToPlay)));
    // An empty chapter has no row to select and no prefab to read ahead.
    if (!levelItemsList.empty()) {
        levelItemsList[nextToPlay.value_or(0)]->get<Button>().select();
        pack.levelsList[nextToPlay.value_or(0)].prefabLevel.readAhead();
    }
}

// Stops the routine of an earlier request first, so that two of them don't write to the scrollbar
// side by side.
void ToolCanvasScript::SetLevelsPanelScrollBarValue(float value) {
    levelsPanelScrollBarValue = value;
    pendingScroll_.stop();
    pendingScroll_ = startRoutine(applyScrollPosition());
}

Routine ToolCanvasScript::applyScrollPosition() {
    // Held locally, so the routine stays with the scrollbar it began with even if a new panel is
    // made meanwhile. It may be null from the start, as when quitLevel asks for a position after a
    // chapter was refused.
    const Ref<Scrollbar> bar = LevelsPanelScrollBar;
    // Asked for at once too, so that the list is never seen at its top first.
    for (int frame = 0; frame <= layoutFrames && bar; ++frame) {
        bar->setValue(levelsPanelScrollBarValue);
        co_await nextFrame();
    }
}

void ToolCanvasScript::LevelItemTouched(int levelPackId, int levelId) {
    if (game().CurrentScreen() != ScreenType::LevelsScreen)
        return;
    // Read while the panel still exists; it is destroyed further down once the level has loaded. A
    // failed load leaves the list in place.
    levelsPanelScrollBarValue = LevelsPanelScrollBar->value();
    if (!game().LoadLevel(levelPackId, levelId, true, false)) {
        Toast::Show(L::couldntLoadLevel);
        return;
    }
    MusicManager::playClick();
    destroyAndForget(LevelsPanel);
    destroyRows(levelItemsList);
    game().setBlur(false);
    if (const auto background = GameController::backgroundOfLevelPack(levelPackId))
        game().SetBackground(*background, true, true);
}

// Serves the level list, the editor's list and its hint alike: whichever panels are absent are
// skipped. With fewer than two chapters there is nothing to choose between, so it goes on out
// through leaveChapters.
void ToolCanvasScript::leaveList() {
    destroyAndForget(LevelsEditorGeneratorPanel);
    if (const auto hint = std::exchange(levelEditorGeneratorHintScript, nullptr))
        hint->object().destroy();
    destroyAndForget(LevelsPanel);
    destroyRows(levelItemsList);
    MessageText::Hide();

    if (game().levelPacksList.size() < 2) {
        leaveChapters();
        return;
    }
    enterScreen(ScreenType::LevelPacksScreen);
    SetChapterButtonsActive(true, false);
    game().SetCameraSize();
}

void ToolCanvasScript::AddLevelPackItemsToScrollList() {
    ActivateLevelsPanel();
    const auto& packs = game().levelPacksList;
    if (!levelPackItemList.empty())
        return;
    // A single chapter is opened at once, without a list of one row.
    if (packs.size() == 1) {
        LevelPackItemTouched(packs.front().id);
        return;
    }
    for (const LevelPack& pack : packs) {
        SceneObject* grid = LevelsPanel->get<LevelsPanelScript>().gridWithItems.get();
        auto& row = prefabLevelPackItem.instantiate(grid).get<LevelPackListItemScript>();
        row.set(pack.id, pack.name, 0, static_cast<int>(pack.levelsList.size()));
        row.m_callbackSingleClick.connect(*this, &ToolCanvasScript::LevelPackItemTouched);
        levelPackItemList.emplace_back(row.object());
    }
}

}  // namespace tq
