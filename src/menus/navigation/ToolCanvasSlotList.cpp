/*
 * Builds the list of the player's editor levels and leads from it into a level, a new level or the
 * hint. Opening the list clears the grid, reads the level files and moves saved times and failure
 * counts to the slot ids the files now have; only then are rows added, since they look up best
 * times by those ids. LevelEditorSlotHashCodeAndFileInfoDict ties one build to the next: it keeps
 * the last slots until the results have moved, and is then filled anew. Deleting a level ends in
 * the same rebuild.
 */
#include "menus/navigation/ToolCanvasScript.h"

#include "core/L.h"
#include "core/hud/Toast.h"
#include "editor/panels/create/GeneratorEditorLevelCreatePanelUI.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SlotId.h"
#include "menus/lists/ConfirmLevelClearPanelScript.h"
#include "menus/lists/LevelEditorGeneratorListItemScript.h"
#include "menus/lists/LevelFileList.h"
#include "menus/lists/LevelsPanelScript.h"
#include "menus/lists/RowsOnDemand.h"
#include "menus/music/MusicManager.h"
#include "menus/panels/LevelEditorGeneratorHintScript.h"
#include "platform/base/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutElement.h"

#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace tq {
namespace {

using enum ScreenType;

constexpr int emptySlotId = 0;

/// At each end of the list; enough to fill the view of a tall window.
constexpr std::size_t rowsMadeAtOnce = 16;

// Whatever the target key held is gone afterwards: replaced when the source has an entry, erased
// when it has none, so no file inherits another's result. The two keys must differ, or the entry
// would be erased right after it was written.
template <class Table>
void moveEntry(Table& table, const std::string& from, const std::string& to) {
    if (const auto entry = table.find(from); entry != table.end()) {
        table[to] = entry->second;
        table.erase(from);
    } else {
        table.erase(to);
    }
}

/// Whether the file may have had this slot while its bytes were what they are: as their first file, or as a twin.
bool wasSlotOf(int slotId, const LevelFileEntry& file) {
    // Attempts 0 to 3 are tried; an id made on a later one is not recognised, and its results stay
    // where they are.
    constexpr int attempts = 4;
    if (slotId == file.contentId)
        return true;
    for (int attempt = 0; attempt < attempts; ++attempt)
        if (slotId == twinSlotId(file.contentId, file.name, attempt))
            return true;
    return false;
}

/// The slots that earlier versions gave twins, from the times when their files were made.
std::vector<int> oldSlotsOf(const std::vector<LevelFileEntry>& files) {
    std::vector<std::size_t> byAge(files.size());
    std::iota(byAge.begin(), byAge.end(), 0);
    // The path breaks ties, so files made at the same moment are ordered alike however they were
    // listed.
    std::ranges::sort(byAge, [&](std::size_t x, std::size_t y) {
        return std::tie(files[x].creationTime, files[x].path.native()) <
               std::tie(files[y].creationTime, files[y].path.native());
    });
    std::unordered_set<int> taken;
    std::vector<std::size_t> twins;
    std::vector<int> slots(files.size());
    // The oldest file of each content keeps the content id, and these ids are all taken before any
    // twin gets one. With content ids 7, 7 and 9 from old to young, the first and third files get
    // 7 and 9; the second then tries attempts 0, 1 and so on until an id is free.
    for (const std::size_t place : byAge)
        if (slots[place] = files[place].contentId; !taken.insert(slots[place]).second)
            twins.push_back(place);
    for (const std::size_t place : twins) {
        const LevelFileEntry& file = files[place];
        for (int attempt = 0; taken.contains(slots[place]); ++attempt)
            slots[place] = oldTwinSlotId(file.contentId, file.creationTime, attempt);
        taken.insert(slots[place]);
    }
    return slots;
}

/// Once, after an upgrade: earlier versions told twins apart by a time that a copy of the folder does not keep. All
/// results leave their old slots before any arrives, since one file's old slot may be another's new one.
void moveResultsOfTwinsFromOldSlots(const std::vector<LevelFileEntry>& files) {
    Global& record = game().global;
    // The mark is set even when nothing has to move, so later builds of the list return here.
    if (std::exchange(record.twinSlotsFollowNames, true))
        return;
    const std::vector<int> oldSlots = oldSlotsOf(files);
    const int packId = game().generatorEditorLevelPackId;
    const auto key = [packId](int slotId) { return GameController::getResourceLabyrinthLevelName(packId, slotId); };
    // If one file goes from 5 to 8 and another from 8 to 3, writing the first at once would
    // overwrite the second's result. So 5 and 8 are both emptied before 8 and 3 are filled.
    const auto move = [&](auto& table) {
        std::vector<std::pair<int, typename std::decay_t<decltype(table)>::mapped_type>> moving;
        for (std::size_t place = 0; place < files.size(); ++place)
            if (oldSlots[place] != files[place].slotId)
                if (auto entry = table.extract(key(oldSlots[place])))
                    moving.emplace_back(files[place].slotId, std::move(entry.mapped()));
        for (auto& [slotId, value] : moving)
            table.insert_or_assign(key(slotId), std::move(value));
    };
    move(record.bestTimesLevels);
    move(record.bestTimesLevelsHardcore);
    move(record.failedCountLevels);
    move(record.failedCountLevelsHardcore);
}

/// A file whose older twin has gone, or has changed, takes over the id of their bytes. Its own results go with it, and
/// those that the id had are no longer any file's.
void carryResultsToNewSlots(const std::map<int, std::filesystem::path>& before,
                            const std::vector<LevelFileEntry>& now) {
    std::unordered_set<int> used;
    for (const LevelFileEntry& file : now)
        used.insert(file.slotId);
    // Turned round for lookup by path; one path may stand under several ids.
    std::unordered_multimap<std::string, int> slotsBefore;
    for (const auto& [slotId, path] : before)
        slotsBefore.emplace(path.string(), slotId);
    Global& record = game().global;
    const int packId = game().generatorEditorLevelPackId;
    for (const LevelFileEntry& file : now) {
        // A move needs a changed id, an old id that no present file uses, and one that fits the
        // file's present bytes, so an edited level does not keep the results of its former
        // content. Example: twins hold 5 and 9 and the first is deleted; the second is now listed
        // as 5, and its results go from 9 to 5.
        const auto [first, last] = slotsBefore.equal_range(file.path.string());
        for (auto slot = first; slot != last; ++slot)
            if (const int oldId = slot->second;
                oldId != file.slotId && !used.contains(oldId) && wasSlotOf(oldId, file)) {
                const std::string from = GameController::getResourceLabyrinthLevelName(packId, oldId);
                const std::string to = GameController::getResourceLabyrinthLevelName(packId, file.slotId);
                moveEntry(record.bestTimesLevels, from, to);
                moveEntry(record.bestTimesLevelsHardcore, from, to);
                moveEntry(record.failedCountLevels, from, to);
                moveEntry(record.failedCountLevelsHardcore, from, to);
            }
    }
}

}  // namespace

// Also serves to rebuild the list in place, as after a deletion; the screen is then already the
// current one and is not entered again.
void ToolCanvasScript::LevelEditorGeneratorButtonTouched(bool playClickSound) {
    if (playClickSound)
        MusicManager::playClick();
    if (!IsLevelEditorGeneratorAvailable()) {
        Toast::Show(L::formatCount(L::completeAtLeastLevels, numberOfLevelsShouldBeCompletedForLevelEditorGenerator()));
        return;
    }
    if (game().CurrentScreen() != LevelsEditorGeneratorScreen)
        enterScreen(LevelsEditorGeneratorScreen);
    enterListScreen();
    ActivateLevelsEditorGeneratorPanel();

    auto& panel = LevelsEditorGeneratorPanel->get<LevelsPanelScript>();
    const auto& oldRows = panel.gridWithItems->children();
    std::vector<Ref<SceneObject>> rows(oldRows.begin(), oldRows.end());
    destroyRows(rows);
    AddLevelEditorSlotsLogicIsPC(panel, *panel.gridWithItems);
}

// Reuses the panel while there is one; openLevelCreateMenu destroys and forgets it, so the next
// visit makes a new one. The list starts from the top each time.
void ToolCanvasScript::ActivateLevelsEditorGeneratorPanel() {
    if (!LevelsEditorGeneratorPanel) {
        LevelsEditorGeneratorPanel = prefabLevelsPanel.instantiate(SafeAreaTransform.get());
        LevelsEditorGeneratorPanelScrollBar = LevelsEditorGeneratorPanel->findInChildren<Scrollbar>();
    }
    LevelsEditorGeneratorPanel->setActive(true);
    LevelsEditorGeneratorPanel->get<LevelsPanelScript>().setTitle(L::editorGenerator);
    LevelsEditorGeneratorPanelScrollBar->setValue(1);
}

// Every file gets an entry with its height, but only the ends are made into rows at once: with 40
// files, places 0 to 15 and 24 to 39, and with 32 or fewer, all of them. The row for a new level
// comes last, and takes the focus only when there are no files.
void ToolCanvasScript::AddLevelEditorSlotsLogicIsPC(LevelsPanelScript& levelsPanelScript, SceneObject& itemsGrid) {
    using Row = LevelEditorGeneratorListItemScript;
    // The listing and the carrying both read the slots of the last build, so the map may be
    // cleared only after them.
    const std::vector<LevelFileEntry> levelFiles =
        listLevelFiles(ProceduralLevelSerializer::getPath(""), LevelEditorSlotHashCodeAndFileInfoDict);
    moveResultsOfTwinsFromOldSlots(levelFiles);
    carryResultsToNewSlots(LevelEditorSlotHashCodeAndFileInfoDict, levelFiles);
    LevelEditorSlotHashCodeAndFileInfoDict.clear();

    // The component stays on the grid between builds, so it is reused, and emptied of its former
    // entries.
    RowsOnDemand* const found = itemsGrid.find<RowsOnDemand>();
    RowsOnDemand& rows = found ? *found : itemsGrid.add<RowsOnDemand>();
    rows.clear();
    rows.view = levelsPanelScript.maskRT;
    int number = 0;
    for (const LevelFileEntry& file : levelFiles) {
        LevelEditorSlotHashCodeAndFileInfoDict[file.slotId] = file.path;
        const float bestTime = game().getBestLevelTime(game().generatorEditorLevelPackId, file.slotId);
        const float height = Row::showsTime(bestTime) ? Row::heightWithBestTime : Row::heightWithButtons;
        // This may run long after the method has returned, so it holds copies of the file, time
        // and height. The number is fixed here too: three files get 1, 2 and 3, and the empty slot
        // then gets 4.
        rows.add(
            height, [ this, &levelsPanelScript, &itemsGrid, file, bestTime, height, number = ++number ]() -> auto& {
                auto& row = addSlotRow(levelsPanelScript, itemsGrid);
                row.set(file.slotId, bestTime, ProceduralLevelSerializer::shownNameOf(file.name), number);
                row.SetPlayEditClearButtons(true);
                row.SetHeight(height);
                wireSlotRow(row, file.path);
                return row.object();
            });
    }
    // Both ends, since the focus goes to the newest level; the rest as they come into view.
    for (std::size_t place = 0; place < rows.size(); ++place)
        if (place < rowsMadeAtOnce || place + rowsMadeAtOnce >= rows.size())
            rows.row(place);

    auto& emptySlot = addSlotRow(levelsPanelScript, itemsGrid);
    emptySlot.set(emptySlotId, 0, L::levelStr + " 0", ++number);
    emptySlot.emptySlotMark->setActive(true);
    emptySlot.SetTextOnePositionInMiddle(true);
    emptySlot.m_callbackSingleClick.connect(*this, [this](int) { openLevelCreateMenu(); });
    (rows.size() > 0 ? rows.row(rows.size() - 1).get<Row>().button : emptySlot.button)->select();
}

LevelEditorGeneratorListItemScript& ToolCanvasScript::addSlotRow(LevelsPanelScript& panel,
                                                                 SceneObject& itemsGrid) const {
    auto& row = prefabLevelEditorGeneratorItem.instantiate(&itemsGrid).get<LevelEditorGeneratorListItemScript>();
    row.maskRT = panel.maskRT;
    return row;
}

// The id is read from the row at once, so the row must have been set before. The screen is checked
// at each click, so a second click does nothing once the first has led elsewhere.
void ToolCanvasScript::wireSlotRow(LevelEditorGeneratorListItemScript& row, const std::filesystem::path& file) {
    const auto open = [this, id = row.id](ScreenType screen) {
        if (game().CurrentScreen() == LevelsEditorGeneratorScreen)
            LoadLevelEditorGenerator(id, screen, EditorMode::LoadLevel);
    };
    row.m_callbackSingleClick.connect(row, [open](int) { open(EditorGeneratorPlayScreen); });
    row.PlayButton->onClick.connect(row, [open] { open(EditorGeneratorPlayScreen); });
    row.EditButton->onClick.connect(row, [open] { open(EditorGeneratorEditScreen); });
    row.ClearButton->onClick.connect(row, [this, &row, file] { askToClear(row, file); });
}

// Puts the question inside the row in place of its buttons. The height is set again after each
// switch of the buttons, so the row stays as tall as it was. Cancel has the focus, so a hasty
// second press deletes nothing.
void ToolCanvasScript::askToClear(LevelEditorGeneratorListItemScript& row, const std::filesystem::path& file) {
    MusicManager::playClick();
    const float height = row.layoutElement->minHeight;
    row.SetPlayEditClearButtons(false);
    row.SetHeight(height);

    auto& question = prefabConfirmLevelClear.instantiate(&row.object()).get<ConfirmLevelClearPanelScript>();
    question.YesButton->onClick.connect(question, [this, &row, file] { clearSlot(row.id, file); });
    question.CancelButton->onClick.connect(question, [&row, &question, height] {
        MusicManager::playClick();
        row.SetPlayEditClearButtons(true);
        row.SetHeight(height);
        row.ClearButton->select();
        question.object().destroy();
    });
    question.CancelButton->select();
}

// The best time is erased only when the deletion reports no error; a file that was already gone
// counts as deleted. The rebuild runs in both cases and comes last, since it destroys the row
// whose question holds the file's path.
void ToolCanvasScript::clearSlot(int id, const std::filesystem::path& file) {
    MusicManager::playClick();
    std::error_code failure;
    std::filesystem::remove(file, failure);
    if (failure) {
        logError("Cannot delete {}: {}", file.string(), failure.message());
        Toast::Show(L::errorDeletingLevel);
    } else {
        const int packId = game().generatorEditorLevelPackId;
        game().global.currentBestTimes().erase(GameController::getResourceLabyrinthLevelName(packId, id));
    }
    LevelEditorGeneratorButtonTouched(false);
}

// The focus may be requested before the screen changes, because focusLater gives up only on a
// change in a later frame.
void ToolCanvasScript::openLevelCreateMenu() {
    if (game().CurrentScreen() != LevelsEditorGeneratorScreen)
        return;
    game().generatorEditorLastLevelId = emptySlotId;
    generatorEditorLevelCreatePanelUI->setActive(true);
    focusLater(generatorEditorLevelCreatePanelUI->get<GeneratorEditorLevelCreatePanelUI>().CreateEmptyLevelButton);
    destroyAndForget(LevelsEditorGeneratorPanel);
    enterScreen(EditorGeneratorLevelCreateScreen);
}

void ToolCanvasScript::LevelEditorGeneratorHintButtonTouched() {
    MusicManager::playClick();
    enterScreen(LevelsEditorGeneratorHintScreen);
    enterListScreen();
    levelEditorGeneratorHintScript =
        prefabLevelEditorGeneratorHint.instantiate(SafeAreaTransform.get()).get<LevelEditorGeneratorHintScript>();
    ActivateBackButtonLater();
}

}  // namespace tq
