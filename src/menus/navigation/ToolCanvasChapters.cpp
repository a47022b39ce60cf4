/*
 * Decides which chapters, and whether the generator and hardcore mode, are open, and shows the
 * chapter screen accordingly. The rules compare completion counts with thresholds that may differ
 * between PC and other platforms. SetChapterButtonsActive() is the way in and out of the screen:
 * it settles the hardcore state first, then refreshes each chapter button through
 * whyChapterIsClosed(). Anything that changes the hardcore state calls it again to redraw the
 * screen.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/L.h"
#include "core/levels/LevelCompletionUtility.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/panels/HardcoreModeDescriptionPanelScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace tq {
namespace {

using namespace LevelCompletionUtility;

// An empty result means open; otherwise it holds the text that names the number of levels needed.
std::optional<std::string> unless(bool open, int levelsNeeded) {
    return open ? std::nullopt : std::optional(L::formatCount(L::completeAtLeastLevels, levelsNeeded));
}

}  // namespace

int ToolCanvasScript::numberOfLevelsShouldBeCompletedForThirdChapter() {
    return game().IsPC ? 20 : 23;
}

int ToolCanvasScript::numberOfLevelsShouldBeCompletedForFourthChapter() {
    return 30;
}

int ToolCanvasScript::numberOfLevelsShouldBeCompletedForLevelEditorGenerator() {
    return game().IsPC ? 5 : 19;
}

bool ToolCanvasScript::IsSecondChapterAvailable() const {
    // On PC completed levels from all packs count; elsewhere only the last level of the first pack
    // matters.
    return game().IsPC ? getNumberOfCompletedLevelsOverall() >= numberOfLevelsShouldBeCompletedForSecondChapterSteam
                       : checkIfLastLevelInLevelPackIsCompleted(0);
}

bool ToolCanvasScript::IsThirdChapterAvailable() {
    return getNumberOfCompletedLevelsOverall() >= numberOfLevelsShouldBeCompletedForThirdChapter();
}

bool ToolCanvasScript::IsFourthChapterAvailable() {
    return getNumberOfCompletedLevelsOverall() >= numberOfLevelsShouldBeCompletedForFourthChapter();
}

bool ToolCanvasScript::IsLevelEditorGeneratorAvailable() {
    // Unlike the chapter rules, this counts the first three packs only: on PC 2 + 2 + 1 levels
    // reach the 5 needed, whatever was won in the fourth.
    int completed = 0;
    for (const int packIndex : {0, 1, 2})
        completed += getNumberOfCompletedLevelsInLevelPack(packIndex);
    return completed >= numberOfLevelsShouldBeCompletedForLevelEditorGenerator();
}

bool ToolCanvasScript::IsHardcoreModeAvailable() {
    // Takes pack indices, which count from 0, so these are the second and third packs in the list;
    // both last levels are needed.
    return checkIfLastLevelInLevelPackIsCompletedOnNormal(1) && checkIfLastLevelInLevelPackIsCompletedOnNormal(2);
}

std::optional<std::string> ToolCanvasScript::whyChapterIsClosed(int levelPackId) const {
    // Off PC the second chapter does not depend on a count, so it needs a text of its own. A
    // closed chapter 2 gets past this point only on PC, where the threshold below applies.
    if (levelPackId == 2 && !game().IsPC && !IsSecondChapterAvailable())
        return L::completeFirstChapter;
    switch (levelPackId) {
    case 2: return unless(IsSecondChapterAvailable(), numberOfLevelsShouldBeCompletedForSecondChapterSteam);
    case 3: return unless(IsThirdChapterAvailable(), numberOfLevelsShouldBeCompletedForThirdChapter());
    case 4: return unless(IsFourthChapterAvailable(), numberOfLevelsShouldBeCompletedForFourthChapter());
    // Any other id, and so any pack without a rule above, counts as open.
    default: return std::nullopt;
    }
}

std::array<Ref<Button>, 4> ToolCanvasScript::chapterButtons() const {
    return {chapterOneButton, chapterTwoButton, chapterThreeButton, chapterFourButton};
}

void ToolCanvasScript::SetChapterButtonsActive(bool active, bool instantTransitionToLevelsScreen) {
    Global& global = game().global;
    const auto& packs = game().levelPacksList;
    // With a single pack there is nothing to choose, so showing the screen opens that pack
    // directly and hiding it does nothing.
    if (packs.size() < 2) {
        if (active)
            LevelPackItemTouched(packs.at(0).id);
        return;
    }

    const bool hardcoreOpen = IsHardcoreModeAvailable();
    // Turns the mode off if it is no longer available, and never on. It has to come before
    // SetHardcoreButton(), which shows this value.
    global.hardcore = global.hardcore && hardcoreOpen;
    chapterThreeBckg->setActive(active);
    setShown({chaptersCanvasGroup}, active);
    setShown({hardcoreButton}, hardcoreOpen);
    SetHardcoreButton();
    // Hiding ends here, after closing the description, so that the panel does not outlive the
    // screen.
    if (!active) {
        closeHardcoreDescription();
        return;
    }

    chapterOneButton->select();
    // Skipped on the way straight to the levels; the flag then stays unset, so a later visit can
    // still show the description.
    if (hardcoreOpen && !global.hardcoreDescriptionShowed && !instantTransitionToLevelsScreen)
        showHardcoreDescription();
    setLabel(*LevelEditorGeneratorButton, L::editorGenerator);
    int packIndex = 0;
    // The order of chapterButtons() is the order of the packs: the first button stands for pack
    // index 0.
    for (const Ref<Button>& button : chapterButtons())
        refreshChapter(packIndex++, *button);
}

void ToolCanvasScript::refreshChapter(int packIndex, Button& button) const {
    const LevelPack& pack = game().levelPacksList.at(packIndex);
    // The rule goes by the pack's id, whereas the completed count below goes by its index; the two
    // must not be swapped.
    const bool open = !whyChapterIsClosed(pack.id);
    const std::string title = L::format(L::chapterTitle, pack.name);
    button.label().setText(
        open ? L::parenthesized(title, fmt::format("{}/{}", getNumberOfCompletedLevelsInLevelPack(packIndex),
                                                   pack.levelsList.size()))
             : title);

    // A closed chapter loses the colour of its pictures and shows its lock; both are set each
    // time, so a chapter that has opened since gets its colour back.
    for (SceneObject* child : button.object().children()) {
        if (auto* art = child->find<Image>())
            art->saturation = open ? 1 : 0;
        if (child->name == "Lock")
            child->setActive(!open);
    }
}

void ToolCanvasScript::showHardcoreDescription() {
    // Set as the panel appears, not when it is confirmed, so leaving the screen without pressing
    // OK also counts as shown.
    game().global.hardcoreDescriptionShowed = true;
    hardcoreButtonAnimation->setActive(true);
    hardcoreModeDescriptionPanelScript = prefabHardcoreModeDescription.instantiate(&chaptersCanvasGroup->object())
                                             .get<HardcoreModeDescriptionPanelScript>();
    bind(*hardcoreModeDescriptionPanelScript->okButton, {ScreenType::LevelPacksScreen}, [this] {
        MusicManager::playClick();
        closeHardcoreDescription();
        focusLater(chapterOneButton);
    });
    focusLater(hardcoreModeDescriptionPanelScript->okButton);
}

void ToolCanvasScript::closeHardcoreDescription() {
    hardcoreButtonAnimation->setActive(false);
    // The member is emptied before the panel goes, so closing twice, or with no panel open, is
    // harmless.
    if (const auto panel = std::exchange(hardcoreModeDescriptionPanelScript, nullptr))
        panel->object().destroy();
}

void ToolCanvasScript::SetHardcoreButton() {
    const bool on = game().global.hardcore;
    setLabel(*hardcoreButton, on ? L::hardcoreModeIsOn : L::hardcoreModeIsOff);
    Ref(hardcoreButton->object().findDescendant("RedImage"))->setActive(on);
}

void ToolCanvasScript::HardcoreButtonTouched() {
    MusicManager::playClick();
    game().global.hardcore = !game().global.hardcore;
    // Comes before saving, since it may reset the mode if hardcore is not available; the saved
    // value is the one on screen.
    SetChapterButtonsActive(true, false);
    // Until `globalLoaded` is set, the change is kept in memory only.
    if (game().globalLoaded)
        Global::Save(game().global, true, true);
}

void ToolCanvasScript::leaveChapters() {
    showMainMenu();
    game().setBlur(false);
    destroyRows(levelPackItemList);
    // Also closes an open hardcore description, through the branch for an inactive screen.
    SetChapterButtonsActive(false, false);
    cameraBackToRocket();
}

}  // namespace tq
