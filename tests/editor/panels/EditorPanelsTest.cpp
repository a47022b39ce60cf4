/*
 * Drives the editor's panels by pressing buttons, moving sliders and typing names, and checks the
 * screen, the toast, the map and the files that result. A test usually opens the slot list or an
 * empty level, goes through the screens in the order a player would, and then makes one step fail.
 * The recurring rule is that a refused or failed action leaves the screen, the open level and the
 * files as they were. The level folder, the clipboard and the game state are shared between the
 * steps of a test.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "editor/panels/create/GeneratedMapSizePanelUI.h"
#include "editor/panels/create/SizeSteps.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/render/Camera.h"
#include "platform/system/Host.h"
#include "platform/text/Culture.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"
#include "support/EditorScreenTest.h"
#include "support/ExpectedError.h"
#include "support/LevelSamples.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using enum ScreenType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class EditorPanels : public EditorScreenTest {
protected:
    static fs::path caveFile() { return files::dataFolder() / "Cave.lvl"; }
    static InputField& nameField() { return dynamic_cast<InputField&>(control("LevelNameField")); }
    // The value is the slider's own, which for room sizes is a step and not a number of voxels: 29
    // stands for 76.
    static void setSlider(std::string_view name, float value) { dynamic_cast<Slider&>(control(name)).setValue(value); }

    // The list is on screen before the file exists, so its button is touched again to make it read
    // the folder anew.
    void listCave() {
        openSlotList();
        files::write(caveFile(), levelText(sampleLevel()));
        game().ToolCanvas->LevelEditorGeneratorButtonTouched(false);
        runFrames(1);
    }

    /// Not even the superuser can write over, or delete, a folder that holds something.
    static void blockCaveFile() {
        // The file has to go first, as a folder cannot be created where a regular file stands.
        fs::remove(caveFile());
        fs::create_directories(caveFile() / "inside");
    }
};

TEST(SizeStepsTest, SizesAreChunkSidesTimesPowersOfTwo) {
    // Chunk sides 10 to 19 give ten steps to each doubling. Step 29 is side 19 doubled twice, 19 ×
    // 4 = 76.
    const SizeSteps steps{{10, 19}};
    EXPECT_EQ(std::pair(steps.size(29), steps.chunkSize(29)), std::pair(76, 19));
    // Step 6 is 16 and step 42 is 12 × 16 = 192; step 43 would be 208 and so over 200.
    EXPECT_EQ(steps.within({16, 200}), IVec2(6, 42));
    // The lower limit is included but the upper is not: step 40 is exactly 160, so the range ends
    // at step 39, which is 152.
    EXPECT_EQ(steps.within({16, 160}), IVec2(6, 39));
    // 21 lies halfway between 20 and 22, and the larger size wins.
    EXPECT_EQ(steps.size(steps.nearest(21, {6, 42})), 22);
}

TEST_F(EditorPanels, OptionsRefuseWhatIsTooLargeAndStartAfreshEachTime) {
    openSlotList();
    press("SlotRow");
    press("GenerateProceduralLevelButton");
    // The warning is expected with a comma in its thousands, so the culture is set while the
    // sliders move.
    culture::set("en_US");
    const std::string firstSeed = map().seed;
    // Step 34 is 14 × 8 = 112 voxels and step 32 is 12 × 8 = 96, which makes a room of 10,752 and
    // exceeds the 10,000 allowed.
    for (const auto& [slider, value] :
         {std::pair("RoomWidthSlider", 34), {"RoomHeightSlider", 32}, {"RoomsAcrossSlider", 10}})
        setSlider(slider, float(value));
    culture::set("");
    EXPECT_EQ(textOf("RoomWarning"), "Room size: 10,752 (Max: 10,000)");
    EXPECT_TRUE(named("RoomWarning").activeSelf() && named("LevelWarning").activeSelf());
    runFrames(1);
    press("GenerateMapButton");
    EXPECT_EQ(toast(), L::cannotGenerateLevelUnnacteptableSize);
    EXPECT_EQ(screen(), EditorGeneratorCreateOptionsLevelScreen);

    // Leaving the options and coming back gives a new seed and the default sizes, with both
    // warnings hidden again.
    goBack();
    press("GenerateProceduralLevelButton");
    EXPECT_NE(map().seed, firstSeed);
    EXPECT_EQ(textOf("RoomWidthText"), "Room width: 30");
    EXPECT_FALSE(named("RoomWarning").activeSelf() || named("LevelWarning").activeSelf());
    setSlider("RoomWidthSlider", 29);
    setSlider("RoomsAcrossSlider", 3);
    press("TileSizeDecreaseButton");
    press("GenerateMapButton");
    EXPECT_EQ(screen(), EditorGeneratorEditScreen);
    // Three rooms of step 29 are 3 × 76 = 228 voxels across.
    EXPECT_EQ(std::tie(map().mapWidth, map().mapHeight, map().TileSize), std::tuple(228, 30, 3));
}

TEST_F(EditorPanels, RoomsWithNoPathThroughThemLeaveTheOptionsOpen) {
    openSlotList();
    press("SlotRow");
    press("GenerateProceduralLevelButton");
    // Four by two rooms of 160 by 20 voxels.
    for (const auto& [slider, value] :
         {std::pair("RoomWidthSlider", 40), {"RoomHeightSlider", 10}, {"RoomsAcrossSlider", 4}, {"RoomsUpSlider", 2}})
        setSlider(slider, float(value));
    // With no warning showing, the refusal below cannot be put down to the size limits that the
    // panel displays.
    ASSERT_FALSE(named("RoomWarning").activeSelf() || named("LevelWarning").activeSelf());
    press("GenerateMapButton");
    EXPECT_EQ(toast(), L::cannotGenerateLevelUnnacteptableSize);
    EXPECT_EQ(screen(), EditorGeneratorCreateOptionsLevelScreen);

    // Step 10 makes the rooms 20 by 20, and the same four by two layout now has a path.
    setSlider("RoomWidthSlider", 10);
    press("GenerateMapButton");
    EXPECT_EQ(screen(), EditorGeneratorEditScreen);
}

TEST_F(EditorPanels, AnImportThatFailsLeavesTheCreateMenu) {
    openSlotList();
    press("SlotRow");
    host().setClipboard("");
    press("ImportLevelButton");
    EXPECT_EQ(screen(), EditorGeneratorLevelCreateScreen);
    // The map must not have been switched on by the attempt, and the create panel must still be
    // there to try again.
    EXPECT_TRUE(named("LevelCreatePanel").activeSelf() && !named("EditorMap").activeSelf());
}

TEST_F(EditorPanels, TheOlderOptionsPanelFoldsUpAndBuildsTheChosenWay) {
    openSlotList();
    press("SlotRow");
    named("LevelCreatePanel").setActive(false);
    // The panel is built from a template under the live screen, and gets its map and mode before
    // it is activated.
    auto& panel = Template("ui-tests/older-options").instantiate(&named("SafeArea")).get<GeneratedMapSizePanelUI>();
    panel.map = map();
    panel.SetGenerateMapPanelMode(GenerateMapPanelMode::ProceduralLevel);
    panel.object().setActive(true);
    // Entry 0 is the choice that goes straight on to play, as the last check shows.
    panel.DropdownModeAfterGeneration->setValue(0);
    runFrames(1);
    press("FoldButton");
    EXPECT_FALSE(panel.CollapsibleElements.at(0)->activeSelf());
    press("GenerateMapButton");
    EXPECT_EQ(screen(), EditorGeneratorPlayScreen);
}

TEST_F(EditorPanels, ARenameThatIsRefusedOrFailsKeepsTheName) {
    listCave();
    files::write(files::dataFolder() / "Other.lvl", "");
    press("EditButton");
    // An empty name, one that leads out of the folder and one that is taken are each refused with
    // their own message, and the field goes back to the old name.
    for (const auto& [name, refusal] :
         {std::pair("", L::nameCanNotBeEmpty), {"../Cave", L::nameIsNotValid}, {"Other", L::nameIsAlreadyTaken}}) {
        enterText("LevelNameField", name);
        EXPECT_EQ(toast(), refusal);
        EXPECT_EQ(nameField().text(), "Cave");
    }
    EXPECT_THAT(levelFiles(), ElementsAre("Cave", "Other"));

    // With the file gone the new name is valid but the renaming itself fails, which has to restore
    // the field as well.
    fs::remove(caveFile());
    const ExpectedError vanished("Error renaming: ");
    enterText("LevelNameField", "Grotto");
    EXPECT_EQ(toast(), L::errorRenaming);
    EXPECT_EQ(nameField().text(), "Cave");
}

TEST_F(EditorPanels, TheCameraScaleFollowsTheLevelInTenths) {
    openEmptyLevel();
    // The scale is rounded to tenths, with a half going to the even one: 12.5 tenths become 12 and
    // 13.5 become 14. A scale of 2.5 is held at the upper limit of 2.
    for (const auto& [stored, shown] : {std::pair(1.25f, 1.2f), {1.35f, 1.4f}, {2.5f, 2.f}}) {
        VoxelMapData level = sampleLevel();
        level.CameraScaleToStandart = stored;
        host().setClipboard(levelText(level));
        press("ImportButton");
        EXPECT_EQ(map().CameraScaleToStandart, shown);
    }
    EXPECT_EQ(textOf("CameraScaleText"), "Camera zoom in play: 2x");
}

TEST_F(EditorPanels, APlayTestWithoutStartOrLandingLeavesTheEditorOpen) {
    openEmptyLevel();
    addGenerators({{10, 10}});
    // The name cannot be edited until the level has been saved. The play test saves before it
    // looks for start and landing, so the field opens even though the test is refused.
    EXPECT_FALSE(nameField().interactable);
    press("PlayTestLevelEditorButton");
    EXPECT_EQ(toast(), L::startOrLandingPositionsAreNotSet);
    EXPECT_EQ(screen(), EditorGeneratorEditScreen);
    EXPECT_TRUE(map().object().activeSelf() && nameField().interactable);

    placeStartAndLanding({5, 15}, {20, 5});
    press("PlayTestLevelEditorButton");
    EXPECT_EQ(screen(), EditorGeneratorPlayScreen);
    EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(10, 10)));
    // The second play test writes to the file of the first and adds no other.
    EXPECT_EQ(levelFiles().size(), 1);
}

TEST_F(EditorPanels, AFailedSaveHoldsBackAPlayTestAndTheFirstBackPress) {
    listCave();
    press("EditButton");
    // An unsaved change is needed here, both to give the save something to write and to show that
    // a failure does not lose it.
    addGenerators({{15, 12}});
    blockCaveFile();
    const ExpectedError unwritable("Exception while saving level to file");
    for (const char* button : {"PlayTestLevelEditorButton", "BackButton"}) {
        runSeconds(3);
        press(button);
        EXPECT_THAT(toast(), StartsWith(L::exceptionWhileSavingLevelToFile));
        ASSERT_EQ(screen(), EditorGeneratorEditScreen);
        EXPECT_TRUE(map().object().activeSelf() && named("MapEditor").activeSelf());
        EXPECT_EQ(generatorNodes().back(), Vec2(15, 12));
    }
    // The first press on Back was the last button of the loop and was held back; this second one
    // leaves although nothing could be saved.
    goBack();
    EXPECT_EQ(screen(), LevelsEditorGeneratorScreen);
}

TEST_F(EditorPanels, ALegacyLevelTooLargeToSaveIsNeitherOpenedNorTouched) {
    using Byte = std::uint8_t;
    LegacyStream stream = LegacyStream::header(1, {600, 100});
    stream.put(Byte{1});
    // One bit for each voxel: 600 × 100 / 8 = 7,500 bytes.
    stream.bytes.resize(stream.bytes.size() + 600 * 100 / 8);
    stream.put(0);
    listCave();
    files::write(caveFile(), stream.file());
    // This is a copy, so it can show below that neither button changed the list of slots.
    const auto slotsBefore = game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict;
    for (const char* button : {"EditButton", "SlotPlayButton"}) {
        Toast::Hide(false);
        press(button);
        EXPECT_EQ(toast(), L::mapSizeIsTooLarge) << button;
        EXPECT_EQ(screen(), LevelsEditorGeneratorScreen) << button;
        EXPECT_FALSE(map().object().activeSelf()) << button;
    }
    EXPECT_EQ(game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict, slotsBefore);
    goBack();
    // Compared only after leaving, so that a write on the way out would be noticed too.
    EXPECT_EQ(files::read(caveFile()), stream.file());
}

TEST_F(EditorPanels, LeavingTheEditorBringsBackTheWorldFromBeforeIt) {
    listCave();
    game().SetBackground(Background::Mars, true, true);
    // The second press on the play test button returns to the editor, which is why a single step
    // back then reaches the slot list.
    for (const char* button : {"EditButton", "PlayTestLevelEditorButton", "PlayTestLevelEditorButton"})
        press(button);
    goBack();
    ASSERT_EQ(screen(), LevelsEditorGeneratorScreen);
    // Both the background on show and the one kept in the global state must be restored.
    EXPECT_EQ(std::pair(game().activeBackground, game().global.activeBckg),
              std::pair(Background::Mars, Background::Mars));

    // From a slot the way out is longer: going back only pauses the game, and the menu button
    // leaves it.
    press("SlotPlayButton");
    goBack();
    press("MenuButton");
    ASSERT_EQ(screen(), LevelsEditorGeneratorScreen);
    EXPECT_EQ(std::pair(game().activeBackground, game().global.activeBckg),
              std::pair(Background::Mars, Background::Mars));
}

TEST_F(EditorPanels, ARestartThatFailsLeavesThePauseMenuAsItWas) {
    listCave();
    press("SlotPlayButton");
    runSeconds(4);
    goBack();
    // The level is removed while the game is paused, so the restart finds nothing to load and has
    // to stay in the pause menu.
    fs::remove(caveFile());
    press("RestartButton");
    EXPECT_EQ(screen(), EditorGeneratorPlayPausedScreen);
    EXPECT_EQ(toast(), L::failedLoadLevelDoesntExist);
    EXPECT_FALSE(game().CameraUIWorldSpaceForeground->enabled()) << "the compass would stand sharp over the menu";

    files::write(caveFile(), levelText(sampleLevel()));
    press("RestartButton");
    // The failed try must not have spoilt the menu: once the file is back, the same button works.
    EXPECT_EQ(screen(), EditorGeneratorPlayScreen);
    EXPECT_TRUE(game().CameraUIWorldSpaceForeground->enabled());
}

TEST_F(EditorPanels, WithoutAutosaveLeavingWritesNothing) {
    openEmptyLevel();
    press("AutosaveButton");
    goBack();
    EXPECT_THAT(levelFiles(), IsEmpty());
}

TEST_F(EditorPanels, ADeleteThatFailsIsReportedAndKeepsTheBestTime) {
    listCave();
    // Takes the first entry of the dictionary, so the cave must be the first level listed.
    const int id = game().ToolCanvas->LevelEditorSlotHashCodeAndFileInfoDict.begin()->first;
    const auto key = GameController::getResourceLabyrinthLevelName(game().generatorEditorLevelPackId, id);
    game().global.bestTimesLevels[key] = 12;
    press("ClearButton");
    // Blocked only now, between the question and the answer, so that the deletion itself is what
    // fails.
    blockCaveFile();
    const ExpectedError undeletable("Cannot delete");
    press("YesButton");
    EXPECT_EQ(toast(), L::errorDeletingLevel);
    EXPECT_TRUE(game().global.bestTimesLevels.contains(key));

    // The path is a folder with content at this point, which a plain remove would refuse. The list
    // is then read again, since the file has been replaced.
    fs::remove_all(caveFile());
    files::write(caveFile(), levelText(sampleLevel()));
    game().ToolCanvas->LevelEditorGeneratorButtonTouched(false);
    runFrames(1);
    press("ClearButton");
    press("YesButton");
    EXPECT_FALSE(game().global.bestTimesLevels.contains(key));
}

TEST_F(EditorPanels, TheSlotListSkipsAnUnreadableFileAndPutsFoldersLast) {
    listCave();
    // A regular file whose first byte cannot be read.
    fs::create_symlink("/proc/self/mem", files::dataFolder() / "Broken.lvl");
    fs::create_directory(files::dataFolder() / "a");
    files::write(files::dataFolder() / "a/Own.lvl", levelText(sampleLevel(), "Own"));
    game().ToolCanvas->LevelEditorGeneratorButtonTouched(false);
    runFrames(1);
    // The broken file takes no number, so the cave comes first although its name sorts later. The
    // level in the folder follows, and then the free slot.
    EXPECT_THAT(play("texts"),
                testing::AllOf(HasSubstr("1: Cave.lvl"), HasSubstr("2: a/Own.lvl"), HasSubstr("3: Level 0")));
}

class EditorLayout : public EditorPanels, public testing::WithParamInterface<int> {};

TEST_P(EditorLayout, NothingIsClippedOrOutOfReach) {
    const auto check = [&](const char* button) {
        press(button);
        expectSoundLayout(button);
    };
    // Even languages are laid out for the mouse and odd ones for touch, so the run covers both
    // devices without doubling the cases.
    openSlotList(GetParam() % 2 == 0 ? Device::Mouse : Device::Touch);
    setLanguage(static_cast<Language>(GetParam()));
    check("SlotRow");
    check("GenerateProceduralLevelButton");
    // Step 42 is 12 × 16 = 192, so a room of 192 × 192 = 36,864 voxels is far over the limit and
    // brings up the warnings.
    setSlider("RoomWidthSlider", 42);
    setSlider("RoomHeightSlider", 42);
    setSlider("RoomsUpSlider", 10);
    expectSoundLayout("both warnings");
    goBack();
    for (const char* button : {"CreateEmptyLevelButton", "GenerateMapButton", "SaveButton", "BrushToggleButton",
                               "GeneratorButton", "ForceModeButton"})
        check(button);
    tapNode({15, 15});
    // The first tap placed a generator. Pressing the button again ends placing, so the second tap
    // on the same node chooses it.
    press("GeneratorButton");
    tapNode({15, 15});
    expectSoundLayout("a chosen generator");
    for (const char* button : {"CloneButton", "RemoveButton"})
        EXPECT_FALSE(control(button).label().fitted().overflows) << button;
    for (const char* button : {"HidePanelButton", "BackButton", "ClearButton"})
        check(button);
}

// The end of the range is left out, giving the languages 0 to 6.
INSTANTIATE_TEST_SUITE_P(Languages, EditorLayout, testing::Range(0, 7));

}  // namespace
}  // namespace tq
