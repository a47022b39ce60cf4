/*
 * Drives saving, opening, pasting and importing packs against real files, and checks the file
 * names, slots, best times and messages that result. A slot id is computed from the text of the
 * level's file, and best times are kept under a key made from that id, so a save that changes the
 * text also moves the level to another id. Levels without a usable name are named by the clock,
 * which the fixture stops to make the names predictable. Input that is refused must leave the open
 * level and the slots as they were.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "levelfiles/SlotId.h"
#include "levelfiles/util/Utf16.h"
#include "support/EditorLevelTest.h"
#include "support/ExpectedError.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace tq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelFilesTest : public EditorLevelTest {
protected:
    void SetUp() override {
        start();
        host().fixClock({2024, 1, 31, 9, 30, 5});
    }

    // The set is sorted by bytes, which gives the order of the expected lists: a hyphen sorts
    // before a dot, so `Cave-1.lvl` comes before `Cave.lvl`.
    static std::set<std::string> fileNames() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files::dataFolder()))
            names.insert(entry.path().filename());
        return names;
    }

    static std::string keyOf(int slotId) { return GameController::getResourceLabyrinthLevelName(100, slotId); }
    // Looks up the level that is open at the moment of the call, so after a save with a new id it
    // refers to another entry. Reading it also creates a missing entry with the value 0; use
    // `contains` to check that a time is gone.
    static float& bestTime() { return game().global.bestTimesLevels[keyOf(game().generatorEditorLastLevelId)]; }
    static float& hardcoreBestTime() {
        return game().global.bestTimesLevelsHardcore[keyOf(game().generatorEditorLastLevelId)];
    }

    // All opening tags come first, then all closing ones: a depth of 2 gives `<a><a></a></a>`.
    static std::string nested(int depth) {
        std::string xml;
        for (const char* tag : {"<a>", "</a>"})
            for (int i = 0; i < depth; ++i)
                xml += tag;
        return xml;
    }

    // Counts the processor time this thread spends in user mode. Time in the kernel, in other
    // threads or spent waiting is left out.
    static std::chrono::microseconds timeInThisThread() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return std::chrono::seconds(usage.ru_utime.tv_sec) + std::chrono::microseconds(usage.ru_utime.tv_usec);
    }

    static std::string packOf(const std::vector<std::string>& levels) {
        std::string pack = "<LevelPack>";
        for (const std::string& level : levels)
            pack += level;
        return pack + "</LevelPack>";
    }

    /// Levels that share the name `Cave` and differ in their camera's scale.
    static std::vector<std::string> caves(int count, int series) {
        std::vector<std::string> levels;
        for (int i = 0; i < count; ++i)
            levels.push_back(
                withElementText(levelText(sampleLevel(), "Cave"), "CamScale", fmt::format("{}.{:04}", series, i)));
        return levels;
    }

    const std::string sample = levelText(sampleLevel());
    const std::string cave = levelText(sampleLevel(), "Cave");
};

TEST_F(LevelFilesTest, ASaveClearsTheBestTimesOnlyWhenItChangesTheFile) {
    for (const ScreenType screen : {forEdit, forPlay}) {
        ASSERT_TRUE(openFile(cave, screen));
        bestTime() = 12;
        hardcoreBestTime() = 13;
        // Nothing was edited, so the file, the id and both times must stay as they are.
        ASSERT_TRUE(serializer().Save(Mode::File));
        EXPECT_EQ(files::read(files::dataFolder() / "Cave.lvl"), cave);
        EXPECT_EQ(game().generatorEditorLastLevelId, slotIdOf(cave));
        EXPECT_EQ(bestTime(), 12);
        EXPECT_EQ(hardcoreBestTime(), 13);

        map().EditVoxels({50, 50});
        ASSERT_TRUE(serializer().Save(Mode::File));
        const std::string changed = files::read(files::dataFolder() / "Cave.lvl");
        EXPECT_NE(changed, cave);
        // The id follows the new text. The times under the old key go, as they were set on a level
        // that no longer exists in this form.
        EXPECT_EQ(game().generatorEditorLastLevelId, slotIdOf(changed));
        EXPECT_FALSE(game().global.bestTimesLevels.contains(keyOf(slotIdOf(cave))));
        EXPECT_FALSE(game().global.bestTimesLevelsHardcore.contains(keyOf(slotIdOf(cave))));
    }
    // UTF-16 with a byte order mark must open like UTF-8.
    const Bytes wide = toUtf16Bytes("\uFEFF" + cave);
    EXPECT_TRUE(openFile(std::string(wide.begin(), wide.end())));
    // A byte order mark, an XML declaration and a version number with a sign and spaces around it
    // are all accepted.
    EXPECT_TRUE(openFile("\uFEFF<?xml version=\"1.0\"?>\r\n" + withElementText(cave, "SVer", " +1 ")));
}

TEST_F(LevelFilesTest, DamagedXmlIsRefusedAsDamagedAndNotAsAnUnknownVersion) {
    const ExpectedError logged("Error loading level. e = ");
    // The last two versions aren't numbers an int can hold, so there is no version to name in the
    // message and the general one is due.
    for (const std::string& bytes :
         {cave.substr(0, cave.size() / 2), std::string("\n<Cave/>"), withElementText(cave, "SVer", "99999999999"),
          withElementText(cave, "SVer", "one")}) {
        SCOPED_TRACE(bytes.substr(0, 100));
        Toast::Hide(false);
        EXPECT_FALSE(openFile(bytes));
        EXPECT_EQ(Toast::currentText(), GameController::FirstLetterToUpper(L::errorLoadingLevel));
    }
}

TEST_F(LevelFilesTest, NewLevelsNeverTakeAnothersFile) {
    std::set<std::filesystem::path> saved;
    // The last two names can't serve as file names, one for leaving the folder and one for its
    // length. Like the two levels without a name they are named by the clock, which makes four
    // such files.
    for (const std::string& text : {sample, sample, cave, cave, levelText(sampleLevel(), "../Out"),
                                    levelText(sampleLevel(), std::string(300, 'x'))}) {
        ASSERT_TRUE(paste(text));
        ASSERT_TRUE(serializer().Save(Mode::File));
        // Id 0 stands for no file, so a saved level must never get it.
        EXPECT_FALSE(slots().contains(0));
        const std::filesystem::path& file = slots().at(game().generatorEditorLastLevelId);
        // `insert` reports false for a path seen before, so this also fails when two levels end up
        // in the same file.
        EXPECT_TRUE(std::filesystem::exists(file) && saved.insert(file).second) << file;
    }
    EXPECT_THAT(fileNames(),
                ElementsAre("Cave-1.lvl", "Cave.lvl", "Level20240131093005-1.lvl", "Level20240131093005-2.lvl",
                            "Level20240131093005-3.lvl", "Level20240131093005.lvl"));
}

TEST_F(LevelFilesTest, ANameGivenByTheClockReadsAsALevelOfThatMomentInThePlayersLanguage) {
    // Only a full stamp of 14 digits is turned into a date; the last case has 13 and is shown as
    // it is. A suffix `-2` becomes `(2)`, and a folder in front of the name stays.
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Language::EN, "Level20240131093005.lvl", "Level 1/31/24, 9:30:05\u202FAM"},
        {Language::FR, "Level20240131093005-2.lvl", "Niveau 31/01/2024 09:30:05 (2)"},
        {Language::JA, "sub/Level20240131213005.lvl", "sub/ステージ 2024/01/31 21:30:05"},
        {Language::RU, "Cave.lvl", "Cave.lvl"},
        {Language::DE, "Level2024013109300.lvl", "Level2024013109300.lvl"},
    };
    for (const auto& [language, file, shown] : cases) {
        L::init(language);
        EXPECT_EQ(ProceduralLevelSerializer::shownNameOf(file), shown) << file;
    }
}

TEST_F(LevelFilesTest, AFailedSaveSaysSoAndKeepsTheSlotAndItsTime) {
    ASSERT_TRUE(openFile(cave));
    const int slotId = game().generatorEditorLastLevelId;
    bestTime() = 12;
    map().EditVoxels({50, 50});
    // The path now leads through `Cave.lvl` as if that were a folder. As it is a regular file, the
    // write must fail whatever rights the process has.
    slots()[slotId] /= "not a folder.lvl";

    const ExpectedError logged("Exception while saving level to file: ");
    EXPECT_FALSE(serializer().Save(Mode::File));
    EXPECT_THAT(Toast::currentText(), HasSubstr(L::exceptionWhileSavingLevelToFile));
    EXPECT_EQ(game().generatorEditorLastLevelId, slotId);
    // The time is read through the current id, so this also depends on the slot not having moved.
    EXPECT_EQ(bestTime(), 12);
    EXPECT_EQ(files::read(files::dataFolder() / "Cave.lvl"), cave);
}

TEST_F(LevelFilesTest, ARefusedImportSaysWhyAndChangesNothing) {
    const std::string other = levelText(sampleLevel(), "Other");
    // Replaces one element of a level that is valid otherwise, so a refusal can be put down to
    // that element.
    const auto with = [&](const char* element, const std::string& text) {
        return withElementText(other, element, text);
    };
    // Does the same inside the packed objects, which are unpacked, changed and packed again.
    const auto withObject = [&](const char* element, const char* text) {
        return withObjectsXml(other, withElementText(objectsXml(other), element, text));
    };
    const std::string& general = L::errorLoadingLevel;
    // Some of these look harmless: 4294967297 would turn into the valid version 1 if it were cut
    // to 32 bits, 3E+38 still fits a float, and a width of 21 merely disagrees with the number of
    // terrain cells. The elements nested 200000 deep would exhaust the stack of a reader that
    // calls itself for each level.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", L::clipboardIsEmpty},
        {"abc", general},
        {"some words", L::format(L::unknownLevelVersion, -1)},
        {other.substr(0, 150), general},
        {with("SVer", "4294967297"), general},
        {with("SVer", "2"), L::format(L::unknownLevelVersion, 2)},
        {with("width", "0"), L::mapSizeIsInadequate},
        {with("width", "510"), L::mapSizeIsTooLarge},
        {withElementText(with("width", "400"), "height", "300"), L::mapSizeIsTooLarge},
        {with("width", "21"), general},
        {with("height", "30"), general},
        {with("TileSize", "0"), general},
        {with("TileSize", "-4"), general},
        {with("TileSize", "1E+20"), general},
        {with("CamScale", "NaN"), general},
        {with("ObstCompr", "AAAA"), general},
        {with("ObjCompr", ""), general},
        {withObject("nodePosition", "(1e30, 0)"), general},
        {withObject("rotation", "Infinity"), general},
        {withObject("moveForce", "3E+38"), general},
        {withObject("objectType", "RocketGeneratorGray"), general},
        {withObjectsXml(other, "<o Class='LevelEditorRocketGenerator'><objectType>StartPosition</objectType></o>"),
         general},
        {withObjectsXml(other, nested(200000)), general},
        {"<Level>" + nested(200000) + "</Level>", general},
    };

    // The open level differs from the sample in one filled voxel. Without that, a bad import that
    // got through could leave the same text behind and go unnoticed.
    VoxelMapData open = sampleLevel();
    open.mapObstacleState[100] = encodeVoxel(true);
    ASSERT_TRUE(openFile(levelText(open)));
    // `auto` makes a copy here, so the comparison is with the state before the first case.
    const auto slotsBefore = slots();
    const ExpectedError logged("Error loading level. e = ");
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text.substr(0, 200));
        Toast::Hide(false);
        host().setClipboard(text);
        serializer().LoadLevelFromSystemBufferStringInEditMode();
        EXPECT_EQ(Toast::currentText(), GameController::FirstLetterToUpper(message));
        EXPECT_EQ(levelText(openLevel()), levelText(open));
        EXPECT_EQ(slots(), slotsBefore);
    }
}

TEST_F(LevelFilesTest, ALevelPastedIntoTheEditorIsSavedBesideTheOpenOne) {
    for (const std::string& pasted : {sample, levelText(sampleLevel(), "Other")}) {
        ASSERT_TRUE(openFile(cave));
        host().setClipboard(pasted);
        serializer().LoadLevelFromSystemBufferStringInEditMode();
        EXPECT_EQ(levelText(openLevel()), levelText(sampleLevel()));
        // Leaving the editor saves the pasted level. It must go into a file of its own and not
        // into `Cave.lvl`, which was open before.
        game().ToolCanvas->ReturnToLevelsEditorGeneratorScreen();
        EXPECT_EQ(files::read(files::dataFolder() / "Cave.lvl"), cave);
    }
    EXPECT_THAT(fileNames(), ElementsAre("Cave.lvl", "Level20240131093005.lvl", "Other.lvl"));
}

TEST_F(LevelFilesTest, PlayNeedsAFileWithAStartAndALanding) {
    VoxelMapData level = sampleLevel();
    // Keeps just the first object. The editor must still open such an unfinished level, while play
    // refuses it and leaves the editor's screen in place.
    level.levelEditorObjectsList.resize(1);
    ASSERT_TRUE(openFile(levelText(level), forEdit));
    EXPECT_FALSE(openFile(levelText(level), forPlay));
    EXPECT_EQ(Toast::currentText(), L::startOrLandingPositionsAreNotSet);
    EXPECT_EQ(map().screenType, forEdit);

    const ExpectedError logged("No level file has the slot id 0");
    EXPECT_FALSE(openEditorLevel(forPlay, EditorLevelMode::LoadLevel, 0));
    EXPECT_EQ(Toast::currentText(), L::failedLoadLevelDoesntExist);
}

TEST_F(LevelFilesTest, APackBecomesFilesAndSkipsWhatCannotBeRead) {
    // Six of the seven elements are levels, as `Note` isn't counted, and three of them can be
    // read: the first, `cave` and the last. The last is therefore the third to load, which is the
    // number in its file name.
    const std::string pack = "<LevelPack>" + sample + withElementText(sample, "SVer", "2") + "<Level/><Note/>" + cave +
                             "<Level><SVer>1</SVer>" + nested(100000) + "</Level>" + sample + "</LevelPack>";
    const ExpectedError logged("Exception loading level in level pack: ");
    // A pack gives false even when levels were imported, because none of them is opened.
    EXPECT_FALSE(paste(pack));
    EXPECT_EQ(Toast::currentText(), L::format(L::loadedLevelsFromLevelPack, 3, 6));
    EXPECT_THAT(fileNames(), ElementsAre("Cave.lvl", "Level20240131093005-1.lvl", "Level20240131093005-3.lvl"));
    EXPECT_EQ(files::read(files::dataFolder() / "Cave.lvl"), cave);

    // The second import must add three more files instead of replacing those of the first.
    EXPECT_FALSE(paste(pack));
    EXPECT_THAT(fileNames(), testing::SizeIs(6));
    EXPECT_EQ(game().CurrentScreen(), ScreenType::MainMenuScreen);
}

TEST_F(LevelFilesTest, LevelsThatShareANameImportInTimeThatGrowsWithTheirNumber) {
    // All levels want the same file name. If the search for a free one began at the first number
    // each time, 6000 levels would take 6000 * 5999 / 2 attempts, about 18 million, and exceed the
    // budget.
    constexpr int levels = 6000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Instrumented code runs several times slower, so it gets a larger budget.
    constexpr auto budget = std::chrono::seconds(8);
#else
    constexpr auto budget = std::chrono::seconds(2);
#endif
    host().setClipboard(packOf(std::vector<std::string>(levels, cave)));
    // The game's own work: what the file system spends on making 6000 files depends on its state, and may be more.
    const auto began = timeInThisThread();
    EXPECT_FALSE(openEditorLevel(forEdit, EditorLevelMode::ImportLevelFromTextInCLipboard));
    EXPECT_LT(timeInThisThread() - began, budget);
    EXPECT_EQ(Toast::currentText(), L::format(L::loadedLevelsFromLevelPack, levels, levels));
    const std::set<std::string> names = fileNames();
    EXPECT_EQ(names.size(), levels);
    // The first file has no number, so 6000 levels end at `Cave-5999.lvl`. Together with the count
    // this shows that no level replaced another.
    EXPECT_TRUE(names.contains("Cave.lvl") && names.contains(fmt::format("Cave-{}.lvl", levels - 1)));
}

TEST_F(LevelFilesTest, PacksImportedByTwoProcessesAtOnceKeepEveryLevel) {
    constexpr int levels = 1000;
    // Forked after `SetUp`, so both processes import into the same data folder and compete for the
    // same names.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    const bool isOther = other == 0;
    const std::vector<std::string> mine = caves(levels, isOther ? 1 : 2);
    ProceduralLevelSerializer::TryImportLevelPackFromXmlText(packOf(mine));
    // The copy leaves through `_exit`, which skips the clean-up of the fixture and the rest of the
    // test run; those belong to the parent. Its exit status is the only way its failures reach the
    // parent.
    if (isOther)
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    int status = 0;
    // The folder is read only after the other process has finished its import.
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(status, 0);

    // Contents are compared and not names, because which process gets which number depends on
    // timing. A file overwritten by the other process would show as a missing level.
    std::set<std::string> kept;
    for (const std::string& name : fileNames())
        kept.insert(files::read(files::dataFolder() / name));
    // In the parent `mine` is series 2, so series 1, imported by the copy, is added here.
    std::set<std::string> imported(mine.begin(), mine.end());
    for (const std::string& level : caves(levels, 1))
        imported.insert(level);
    EXPECT_EQ(kept, imported);
}

}  // namespace
}  // namespace tq
