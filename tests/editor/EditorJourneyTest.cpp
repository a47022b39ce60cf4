/*
 * Walks through the level editor as a player would: painting terrain, panning and zooming,
 * arranging generators, saving, test flying, exporting, importing and deleting. The fixture's
 * helpers act through buttons, sliders and strokes on map nodes, then check the map and the tool's
 * state. They build on each other, each leaving the selected tool and the camera as the next one
 * needs them. The tests run once by mouse and once by touch.
 */
#include "core/rocket/RocketScript.h"
#include "menus/lists/LevelEditorGeneratorListItemScript.h"
#include "platform/ui/controls/Selectable.h"
#include "playtest/pilot/Flight.h"
#include "support/EditorScreenTest.h"
#include "terrain/voxel/Voxel.h"
#include "terrain/voxel/VoxelMapData.h"

namespace tq {
namespace {

using enum ScreenType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Whole visits to the editor, by mouse on the desktop and by touch on a phone.
class EditorJourney : public EditorScreenTest, public testing::WithParamInterface<Device> {
protected:
    // Despite its name, SetVoxelMapData is used here to fill the given level from the map, so this
    // returns a snapshot for comparing before and after.
    static std::vector<std::uint8_t> terrain() {
        VoxelMapData level;
        map().SetVoxelMapData(level);
        return level.mapObstacleState;
    }

    void paint() {
        press("BrushToggleButton");
        slide("BrushDiameterSlider", 0.2f);
        EXPECT_EQ(textOf("BrushDiameterText"), "BRUSH DIAMETER: 3");
        // A square of diameter 3 reaches one node to each side. The stroke along y = 2 therefore
        // fills rows 1 to 3 and ends at x = 28, corner included, while row 4 stays empty.
        stroke({{3, 2}, {27, 2}});
        EXPECT_TRUE(map().GetVoxel(15, 3)->state && map().GetVoxel(28, 1)->state && !map().GetVoxel(15, 4)->state);

        press("CircleButton");
        slide("BrushDiameterSlider", 0.55f);
        tapNode({15, 22});
        // Three nodes to the right is inside the circle, three right and three up is not; a square
        // brush would have filled that corner too.
        EXPECT_TRUE(map().GetVoxel(18, 22)->state && !map().GetVoxel(18, 25)->state);
        press("EraseButton");
        tapNode({18, 22});
        // The eraser clears around (18, 22) but must not reach (13, 22), five nodes away.
        EXPECT_TRUE(map().GetVoxel(13, 22)->state && !map().GetVoxel(18, 22)->state);
        // Leaves the painting tools, so that the strokes that follow drag the map instead of
        // drawing on it.
        press("MoveButton");
    }

    // Positive notches zoom in. On touch each notch changes the spread of two fingers, 350 pixels
    // at first, by 100: two notches spread them to 550, minus three pinch them to 50.
    void zoom(int notches) {
        if (device == Device::Mouse)
            play(fmt::format("mouse move 400 400\nmouse wheel {}", notches));
        else
            play(fmt::format("touch 0 down 100 400\ntouch 1 down 450 400\ntouch 1 move {0} 400\n"
                             "touch 1 up {0} 400\ntouch 0 up 100 400",
                             450 + 100 * notches));
        runFrames(2);
    }

    void panAndZoom() {
        zoom(2);
        EXPECT_NEAR(game().currentLandscapeCameraSize, 50, 0.01f);
        // Taken before the drag, since the pixel of a node changes with the camera. Afterwards
        // node (10, 10) must appear where (14, 13) was.
        const Vec2 target = pixelOf({14, 13});
        stroke({{10, 10}, {14, 13}});
        EXPECT_LT(glm::distance(pixelOf({10, 10}), target), 1);
        // Undoes the pan, so that later steps find the map where it was.
        stroke({{14, 13}, {10, 10}});
        zoom(-3);
        EXPECT_EQ(game().currentLandscapeCameraSize, 60);
    }

    void tuneAndTurnGenerator(Vec2 node) {
        tapNode(node);
        ASSERT_TRUE(tool().chosenGenerator());
        const LevelEditorRocketGenerator& generator = *tool().chosenGenerator();
        press("BlueButton");
        press("ForceModeButton");
        // This slide and the next go slightly past the ends of their sliders, and the values must
        // stop at 1200 and 8.
        slide("MoveForceSlider", 1.02f);
        slide("ActivationDistanceSlider", -0.02f);
        // The inner handle turns the generator, the outer one the place where it generates. Each
        // is dragged by 42 degrees, in opposite directions, and must snap to 45.
        strokeArc(node, 6, 90, 132);
        strokeArc(node, 9.5f, 90, 48);
        EXPECT_EQ(generator.objectType, LevelEditorObjectType::RocketGeneratorBlue);
        EXPECT_EQ(std::tie(generator.moveMode, generator.moveForce, generator.activationDistance),
                  std::tuple(FollowRocketScript::MoveMode::Force, 1200, 8));
        EXPECT_EQ(generator.rotation, 45);
        EXPECT_EQ(generator.GetGenerationPlaceRotation(), -45);
    }

    void arrangeGenerators() {
        addGenerators({{4, 22}, {24, 18}});
        tuneAndTurnGenerator({4, 22});
        press("CloneButton");
        // A clone appears one node up and to the right of its source, so the clone of (4, 22) is
        // picked up at (5, 23).
        stroke({{5, 23}, {8, 24}});
        EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(4, 22), Vec2(24, 18), Vec2(8, 24)));

        selectRegion({2, 20}, {10, 27});
        EXPECT_EQ(toast(), "Selected 2 objects");
        // (6, 23) is the middle of the two selected generators. The drag moves both by (-1, 2):
        // (4, 22) to (3, 24) and (8, 24) to (7, 26).
        stroke({{6, 23}, {5, 25}});
        press("CloneButton");
        EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(3, 24), Vec2(24, 18), Vec2(7, 26), Vec2(4, 25), Vec2(8, 27)));
        // The selection has passed to the two clones, so these go and their sources stay.
        press("RemoveButton");
        tapNode({24, 18});
        press("RemoveButton");
        EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(3, 24), Vec2(7, 26)));
        EXPECT_FALSE(showsHandles());
    }

    // Needs a level open for play. Holds both engines until the rocket crashes, restarts, and
    // checks that cave, generators and starting place are as before.
    void crashAndReload() {
        ASSERT_EQ(screen(), EditorGeneratorPlayScreen);
        const auto cave = terrain();
        const std::vector<Vec2> generators = generatorNodes();
        const Vec2 start = game().rocket->object().position2D();
        waitForControls(*driver);
        play(device == Device::Mouse ? "key Left down\nkey Right down" : "touch 0 down 200 300\ntouch 1 down 1000 300");
        ASSERT_TRUE(driver->runUntil([] { return game().rocket->isRocketExploded; }, 30));
        // Released before the restart, or the new rocket would take off at once and miss its
        // starting place.
        play(device == Device::Mouse ? "key Left up\nkey Right up" : "touch 0 up 200 300\ntouch 1 up 1000 300");
        runSeconds(1);
        expectSoundLayout("after the crash");
        play("mouse click 300 300");
        EXPECT_FALSE(game().rocket->isRocketExploded);
        EXPECT_LT(glm::distance(game().rocket->object().position2D(), start), 0.5f);
        EXPECT_EQ(terrain(), cave);
        EXPECT_EQ(generatorNodes(), generators);
    }
};

TEST_P(EditorJourney, ALevelIsBuiltFlownSharedAndDeleted) {
    openEmptyLevel(GetParam());
    paint();
    panAndZoom();
    placeStartAndLanding({8, 9}, {20, 4});
    arrangeGenerators();
    press("SaveButton");
    enterText("LevelNameField", "First flight");
    EXPECT_THAT(levelFiles(), ElementsAre("First flight"));
    const auto built = terrain();

    press("PlayTestLevelEditorButton");
    ASSERT_EQ(screen(), EditorGeneratorPlayScreen);
    // The route first leads to a point 14 above the landing place and only then descends.
    const Vec2 overDeck = map().LandingPositionGameObject->position2D() + Vec2(0, 14);
    const Route route = Route::parse(fmt::format("go {} {}\nland\n", overDeck.x, overDeck.y), false);
    const FlightResult flight =
        fly(*driver, route, {}, device == Device::Touch ? PilotDevice::Touch : PilotDevice::Keys);
    EXPECT_TRUE(flight.won) << flight.summary();
    runSeconds(2);
    // The same button starts a play test and ends it, so this press leads back to editing.
    press("PlayTestLevelEditorButton");
    ASSERT_EQ(screen(), EditorGeneratorEditScreen);

    press("ExportButton");
    goBack();
    // The last row of the list leads to the screen for creating a level, where the exported one
    // can be imported.
    press(named("LevelsPanel")
              .findAllInChildren<LevelEditorGeneratorListItemScript>()
              .back()
              ->object()
              .get<Selectable>());
    EXPECT_EQ(screen(), EditorGeneratorLevelCreateScreen);
    press("ImportLevelButton");
    ASSERT_EQ(screen(), EditorGeneratorEditScreen);
    EXPECT_EQ(terrain(), built);
    EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(3, 24), Vec2(7, 26)));
    goBack();
    // The name is already taken, so the imported level gets a suffix instead of replacing the
    // first.
    EXPECT_THAT(levelFiles(), ElementsAre("First flight", "First flight-1"));

    // Clearing asks for confirmation. The first round is cancelled and the second confirmed, so
    // exactly one of the two levels goes.
    for (const char* button : {"ClearButton", "CancelButton", "ClearButton", "YesButton"})
        press(button);
    EXPECT_THAT(levelFiles(), SizeIs(1));
}

TEST_P(EditorJourney, ASeededCaveOpensForPlayAndComesBackAfterACrash) {
    openSlotList(GetParam());
    for (const char* button :
         {"SlotRow", "GenerateProceduralLevelButton", "RoomsAcrossIncreaseButton", "PlayAfterButton"})
        press(button);
    enterText("SeedField", "Quiet waters");
    press("GenerateMapButton");
    EXPECT_EQ(std::tie(map().seed, map().mapWidth, map().mapHeight), std::tuple("Quiet waters", 60, 30));
    // A cave opened for play offers no way into the editor.
    EXPECT_FALSE(named("PlayTestLevelEditorButton").activeSelf());
    crashAndReload();
    goBack();
    press("MenuButton");
    EXPECT_EQ(screen(), LevelsEditorGeneratorScreen);
    EXPECT_THAT(levelFiles(), SizeIs(1));
}

TEST_P(EditorJourney, ARandomCaveOpensForEditingAndComesBackAfterACrash) {
    openSlotList(GetParam());
    press("SlotRow");
    press("GenerateRandomLevelButton");
    ASSERT_EQ(screen(), EditorGeneratorEditScreen);
    // Generating a random cave writes no file by itself.
    EXPECT_THAT(levelFiles(), IsEmpty());
    press("PlayTestLevelEditorButton");
    crashAndReload();
    press("PlayTestLevelEditorButton");
    EXPECT_EQ(screen(), EditorGeneratorEditScreen);
}

TEST_P(EditorJourney, APlayTestStoppedInItsCountdownLeavesTimeRunning) {
    openEmptyLevel(GetParam());
    placeStartAndLanding({8, 8}, {20, 8});
    play("click PlayTestLevelEditorButton\nwait 0.2");
    // The countdown holds the game at time scale 0. Leaving in the middle of it must restore 1, or
    // the editor would stay frozen.
    ASSERT_EQ(Time::scale(), 0);
    play("click PlayTestLevelEditorButton\nwait 1");
    EXPECT_EQ(screen(), EditorGeneratorEditScreen);
    EXPECT_EQ(Time::scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pointers, EditorJourney, testing::Values(Device::Mouse, Device::Touch));

}  // namespace
}  // namespace tq
