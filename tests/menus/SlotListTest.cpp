/*
 * Puts level files into the data folder, has the editor's list built again, and compares its rows,
 * their ids and the best times with what lies on disk. A best time is kept under a name made from
 * the row's id, so the tests turn on how ids are given out: files with the same bytes must get
 * different ones, and an edit, a deletion, a rename or a copy of the folder must not mix up their
 * times. Rows and ids are read afresh after a change, since a file's place and id may both have
 * changed. The last two tests watch the cost of listing a huge file and a long list.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "levelfiles/ProceduralLevelSerializer.h"
#include "levelfiles/SlotId.h"
#include "menus/lists/LevelEditorGeneratorListItemScript.h"
#include "menus/lists/LevelFileList.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "support/EditorScreenTest.h"
#include "support/ExpectedError.h"
#include "support/LevelSamples.h"

#include <sys/resource.h>

namespace tq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The editor's list of level files.
class SlotList : public EditorScreenTest {
protected:
    // The list is already on screen when a test body begins, so a test that writes files calls
    // relist() before it looks at the rows.
    void SetUp() override { openSlotList(); }

    // Calls the button's handler directly, because the list is open already, and runs a frame
    // before rows are looked up.
    void relist() {
        game().ToolCanvas->LevelEditorGeneratorButtonTouched(false);
        runFrames(1);
    }

    /// The rows of files, in the list's order.
    static std::vector<LevelEditorGeneratorListItemScript*> fileRows() {
        // An id of 0 marks a row without a file, which is left out here. Rows that the list has
        // not made yet are missing too, so for a long list the size is less than the number of
        // files.
        std::vector<LevelEditorGeneratorListItemScript*> rows;
        for (LevelEditorGeneratorListItemScript* row :
             named("LevelsPanel").findAllInChildren<LevelEditorGeneratorListItemScript>())
            if (row->id != 0)
                rows.push_back(row);
        return rows;
    }

    // Gives a reference into the running game's record, so a test sets a time by assignment,
    // without flying the level. The name is built from 100 and the slot id, the same pair that
    // getBestLevelTime() is asked with.
    static float& bestTime(int slotId) {
        return game().global.bestTimesLevels[GameController::getResourceLabyrinthLevelName(100, slotId)];
    }

    static fs::path file(std::string_view name) { return files::dataFolder() / name; }

    /// The slot of each file, by its name below the level folder.
    static std::map<std::string, int> slotsByName() {
        // Asks the listing function itself, not the rows, so whole sets of ids can be compared
        // whatever the screen has made. The map is ordered by name, not as the list is.
        std::map<std::string, int> slots;
        for (const LevelFileEntry& entry : listLevelFiles(ProceduralLevelSerializer::getPath("")))
            slots[entry.name] = entry.slotId;
        return slots;
    }

    // On Linux this is the highest use so far, in KiB, and it never falls. A difference of two
    // readings therefore shows just the growth beyond the earlier peak.
    static long peakMemoryKiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    const std::string level = levelText(sampleLevel());
};

TEST_F(SlotList, FilesWithTheSameBytesEachHaveASlotAndBestTimesOfTheirOwn) {
    files::write(file("First.lvl"), level);
    files::write(file("Second.lvl"), level);
    relist();
    ASSERT_EQ(fileRows().size(), 2);
    const int first = fileRows()[0]->id;
    const int second = fileRows()[1]->id;
    EXPECT_NE(first, second);
    // Two different values: if both ids led to one entry, the 20 would overwrite the 10 and the
    // check after the edit would fail.
    bestTime(first) = 10;
    bestTime(second) = 20;

    // The second row edits and saves its own file.
    press(*fileRows()[1]->EditButton);
    ASSERT_EQ(screen(), ScreenType::EditorGeneratorEditScreen);
    // One changed spot gives the second file other bytes, so the two are no longer twins. The
    // first must keep its id all the same.
    map().EditVoxels({50, 50});
    goBack();
    EXPECT_EQ(files::read(file("First.lvl")), level);
    EXPECT_NE(files::read(file("Second.lvl")), level);
    EXPECT_EQ(fileRows()[0]->id, first);
    EXPECT_EQ(game().getBestLevelTime(100, first), 10);

    // A copy of the first is a twin, until the first goes; then it takes over its id, with its own best time.
    files::write(file("Third.lvl"), level);
    relist();
    const int third = fileRows()[2]->id;
    EXPECT_NE(third, first);
    bestTime(third) = 30;
    // The first has a hardcore time and the third has none. When the third takes over the id, this
    // 11 must go too, or the third would show a time that was never its own.
    game().global.bestTimesLevelsHardcore[GameController::getResourceLabyrinthLevelName(100, first)] = 11;
    press(*fileRows()[0]->ClearButton);
    press("YesButton");
    EXPECT_FALSE(fs::exists(file("First.lvl")));
    ASSERT_EQ(fileRows().size(), 2);
    // Second and Third are left, so row 1 is Third. It now has the id of the deleted file, and its
    // 30 has moved there in place of the 10.
    EXPECT_EQ(fileRows()[1]->id, first);
    EXPECT_EQ(game().getBestLevelTime(100, first), 30);
    EXPECT_EQ(game().global.bestTimes(true).count(GameController::getResourceLabyrinthLevelName(100, first)), 0);

    // Its twin opens its own file, and a rename renames that one. The level plays as it did, and keeps its time.
    files::write(file("Fourth.lvl"), level);
    relist();
    bestTime(fileRows()[2]->id) = 40;
    press(*fileRows()[2]->EditButton);
    enterText("LevelNameField", "Renamed");
    goBack();
    EXPECT_EQ(files::read(file("Third.lvl")), level);
    // Compared with a text made for the new name, so the rename has to reach the contents as well
    // as the file name.
    EXPECT_EQ(files::read(file("Renamed.lvl")), levelText(sampleLevel(), "Renamed"));
    EXPECT_EQ(game().getBestLevelTime(100, fileRows()[2]->id), 40);
    EXPECT_EQ(game().getBestLevelTime(100, fileRows()[1]->id), 30);
}

TEST_F(SlotList, TwinsKeepTheirOwnBestTimesInACopyOfTheFolder) {
    // The oldest twin comes last by name; a copy makes them all anew, in an order of its own.
    files::write(file("Zeta.lvl"), level);
    // An hour is taken off the write time, which makes Zeta the oldest. The oldest twin gets the
    // plain id that slotIdOf() makes from the bytes, as checked below.
    fs::last_write_time(file("Zeta.lvl"), fs::last_write_time(file("Zeta.lvl")) - std::chrono::hours(1));
    fs::create_directories(file("sub"));
    for (const char* name : {"Alpha.lvl", "Mid.lvl", "sub/Alpha.lvl"})
        files::write(file(name), level);
    relist();
    const std::map<std::string, int> slots = slotsByName();
    ASSERT_EQ(slots.size(), 4);
    EXPECT_EQ(slots.at("Zeta.lvl"), slotIdOf(level));
    // The times run from 10 to 13 in order of name, so a row of a copy that reads at least 10 has
    // found one of them.
    float time = 10;
    for (const auto& [name, slotId] : slots)
        bestTime(slotId) = time++;

    // Both commands carry the write times over, though tar may cut them to whole seconds, while
    // the copies are created anew. The first {} is the source and the second the destination.
    const std::map<std::string, std::string> commands = {{"cp-a", "cp -a '{}/.' '{}'"},
                                                         {"tar", "tar -C '{}' -cf - . | tar -C '{}' -xf -"}};
    const files::TemporaryFolder copies;
    for (const auto& [name, command] : commands) {
        const fs::path copy = copies.path() / name;
        fs::create_directories(copy);
        // The game folder is changed at the end of each pass, so the second command copies the
        // first copy.
        ASSERT_EQ(std::system(fmt::format(fmt::runtime(command), files::gameFolder().string(), copy.string()).c_str()),
                  0);
        files::setGameFolder(copy);
        relist();
        EXPECT_EQ(slotsByName(), slots) << name;
        for (const LevelEditorGeneratorListItemScript* row : fileRows())
            EXPECT_GE(game().getBestLevelTime(100, row->id), 10) << name;
    }
}

TEST_F(SlotList, TwinsFindTheBestTimesOfEarlierVersionsOnce) {
    files::write(file("First.lvl"), level);
    files::write(file("Second.lvl"), level);
    const int content = slotIdOf(level);
    // Earlier versions told a twin by the nanosecond when its file was made.
    const auto made = files::timesOf(file("Second.lvl")).created.count();
    bestTime(content) = 10;
    bestTime(slotIdHash(fmt::format("{} {} 0", content, made))) = 20;
    // Makes the record look like one from before the change. The next listing has to move the 20
    // from the old name to the new one and raise the flag; the listing after that must leave it
    // where it is.
    game().global.twinSlotsFollowNames = false;
    relist();
    const std::map<std::string, int> slots = slotsByName();
    EXPECT_EQ(game().getBestLevelTime(100, slots.at("First.lvl")), 10);
    EXPECT_EQ(game().getBestLevelTime(100, slots.at("Second.lvl")), 20);
    EXPECT_TRUE(game().global.twinSlotsFollowNames);
    relist();
    EXPECT_EQ(game().getBestLevelTime(100, slots.at("Second.lvl")), 20);
}

TEST_F(SlotList, AFileTooLargeForALevelIsListedUnreadAndOpensAsDamaged) {
    files::write(file("Cave.lvl"), level);
    files::write(file("Huge.lvl"), "");
    fs::resize_file(file("Huge.lvl"), std::uintmax_t{1536} << 20);  // Sparse: it takes no room on the disk.
    // Read before the listing, as the peak cannot be reset. The file has 1536 MiB and the limit is
    // 300 MiB of growth, so reading it whole would show.
    const long memoryBefore = peakMemoryKiB();
    const auto began = std::chrono::steady_clock::now();
    relist();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_LT(peakMemoryKiB() - memoryBefore, 300 << 10);
    ASSERT_EQ(fileRows().size(), 2);

    // Has to exist before the press, since that press logs the error.
    const ExpectedError logged("Error loading level. e = cannot read ");
    press(*fileRows()[1]->PlayButton);
    EXPECT_EQ(Toast::currentText(), GameController::FirstLetterToUpper(L::errorLoadingLevel));
}

TEST_F(SlotList, ALongListMakesItsRowsAsTheyComeNearAndKeepsItsHeight) {
    constexpr int levels = 80;
    for (int i = 0; i < levels; ++i)
        files::write(file(fmt::format("Cave{:02}.lvl", i)), levelText(sampleLevel(), fmt::format("Cave{:02}", i)));
    game().global.timerMode = TimerMode::Always;
    // With the timer always on, this row has a best time to show long before it is made, and the
    // column's height must hold from the start. No other file has these bytes, so the plain id is
    // the right one.
    bestTime(slotIdOf(levelText(sampleLevel(), "Cave40"))) = 12;
    relist();
    const RectTransform& column = named("LevelsPanel").findDescendant("Content")->get<RectTransform>();
    const float height = column.rect().size().y;
    EXPECT_LT(fileRows().size(), levels);

    // The keys go through every row, up to the first.
    for (int i = 1; i < levels; ++i)
        play("key Up tap\nwait 0.05");
    const std::string controls = play("ui");
    const std::size_t focused = controls.find(" focused");
    ASSERT_NE(focused, std::string::npos);
    // Cuts the text from the start of the focused line. If that is the first line, rfind() gives
    // npos, and adding 1 wraps it to 0, the start of the text.
    EXPECT_THAT(controls.substr(controls.rfind('\n', focused) + 1, focused), HasSubstr("\"1: Cave00.lvl"));
    EXPECT_EQ(fileRows().size(), levels);
    EXPECT_EQ(column.rect().size().y, height);
}

}  // namespace
}  // namespace tq
