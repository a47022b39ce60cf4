/*
 * Works the editor's tools with taps and strokes on the map and checks what is placed, chosen,
 * moved, shown and zoomed. Each test starts from an empty level of 30 by 30 voxels; objects are
 * placed first, then picked by a tap or a region, and changed through handles, buttons or sliders.
 * The chosen objects belong to the tool while their records belong to the map, so several tests
 * make sure that the two still agree after a move, a removal or a reload.
 */
#include "editor/panels/RocketGeneratorPanelUIScript.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "support/EditorScreenTest.h"
#include "support/ExpectedError.h"
#include "terrain/voxel/Voxel.h"

namespace tq {
namespace {

using Mode = ObjectsPanelUI::ObjectsEditMode;
using testing::ElementsAre;
using testing::SizeIs;

class EditorTools : public EditorScreenTest {
protected:
    void SetUp() override { openEmptyLevel(); }

    /// The move, rotation and second rotation handles, the circle, and the clone and remove buttons.
    static std::string shownHandles() {
        // One digit for each handle in the order given, so \"110001\" means that only the move
        // handle, the rotation handle and the remove button are shown.
        std::string shown;
        for (const char* name : {"MoveHandle", "RotationHandle", "LaunchRotationHandle", "ActivationCircle",
                                 "CloneButton", "RemoveButton"})
            shown += named(name).activeSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(EditorTools, ObjectsArePlacedOnHalfNodesInsideTheMapAndNeverUnderTheBrush) {
    press("BrushToggleButton");
    press("StartButton");
    tapNode({-2, 15});
    // A tap outside the map places nothing and keeps the tool waiting for a valid one.
    EXPECT_EQ(tool().objectsEditMode, Mode::AddStartPosition);
    tapNode({10.3f, 13.7f});
    // Coordinates go to the nearest half node: 10.3 becomes 10.5 and 13.7 becomes 13.5.
    EXPECT_EQ(map().startNodeCoord, Vec2(10.5f, 13.5f));
    EXPECT_EQ(tool().objectsEditMode, Mode::Default);
    // The brush was on when placing began. Voxel (10,14) is the one under the tap and must not
    // have been painted.
    EXPECT_FALSE(map().GetVoxel(10, 14)->state);

    // The second lands on (20,20) after rounding and the third on the start. Both places are
    // taken, so two generators remain.
    addGenerators({{20, 20}, {20.2f, 20}, {10.5f, 13.5f}, {5, 20}});
    EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(20, 20), Vec2(5, 20)));

    press("BrushToggleButton");
    const Vec2 view = pixelOf({});
    // The stroke begins on a generator, but while the brush is on it must neither pick nor move
    // it, nor shift the view.
    stroke({{20, 20}, {15, 15}});
    EXPECT_EQ(generatorNodes().front(), Vec2(20, 20));
    EXPECT_FALSE(showsHandles());
    EXPECT_EQ(pixelOf({}), view);

    // The slider lies level with this row of the map.
    slide("BrushDiameterSlider", -2);
    // A slider drag that runs on across the map must not paint. Only columns from 21 on are
    // checked, as the stroke above painted to the left of them.
    for (int y = 0; y < 30; ++y)
        for (int x = 21; x < 30; ++x)
            EXPECT_FALSE(map().GetVoxel(x, y)->state) << x << " " << y;
}

TEST_F(EditorTools, EachKindShowsItsOwnHandlesAndPickingChangesNothing) {
    placeStartAndLanding({5, 20}, {15, 1});
    addGenerators({{22, 20}});
    tapNode({22, 20});
    EXPECT_EQ(shownHandles(), "111111");
    EXPECT_EQ(named("ActivationCircle").localScale(), Vec3(64));
    tapNode({5, 20});
    EXPECT_EQ(shownHandles(), "110001");
    EXPECT_FALSE(named("Inspector").activeSelf());
    // Turns the start from 0 to 20 degrees by its handle, which the check on its rotation further
    // down relies on.
    strokeArc({5, 20}, 6, 0, 20);
    // A tap one node beside the landing's centre picks it, and the node stays at (15,1) instead of
    // jumping to the tap.
    tapNode({16, 1});
    EXPECT_EQ(shownHandles(), "100001");
    EXPECT_EQ(map().landingNodeCoord, Vec2(15, 1));

    // Its button is within reach, though it lies at the foot of the view.
    press("RemoveButton");
    EXPECT_TRUE(VoxelMap::isUnset(map().landingNodeCoord));
    tapNode({5.3f, 20});
    EXPECT_NEAR(tool().chosenForEditLevelEditorObject->rotation, 20, 0.5f);
    tapNode({15, 15});
    EXPECT_EQ(shownHandles(), "000000");
}

TEST_F(EditorTools, ACloneKeepsInsideTheMap) {
    map().AddObjectOnGlobalNodeCoord(30, 30, {29, 29}, LevelEditorObjectType::RocketGeneratorRed);
    map().AddObjectOnGlobalNodeCoord(30, 30, {29, 0}, LevelEditorObjectType::RocketGeneratorRed);
    const ExpectedError noRoom("Cannot find position for cloning");
    // Runs over a copy of the list, because cloning adds to the original. A clone goes one node
    // left and down: (29,29) gives (28,28), while (29,0) would give y = -1 and is refused with the
    // error.
    for (const auto& record : LevelEditorObjectList(map().levelEditorObjectsList))
        tool().CloneLevelEditorObject(record.get());
    EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(29, 29), Vec2(29, 0), Vec2(28, 28)));
}

TEST_F(EditorTools, AStartPushedOffTheMapLeavesTheGroupAndStaysGone) {
    placeStartAndLanding({3, 15}, {20, 3});
    addGenerators({{13, 15}});
    // An empty region comes first, to show that it is reported and chooses nothing.
    selectRegion({22, 20}, {25, 24});
    EXPECT_EQ(toast(), "Selected NO objects");
    selectRegion({1, 12}, {16, 18});
    // The group moves by -6 and then to +2 overall. The start goes from 3 to -3, off the map, and
    // is removed at once; coming back does not revive it. The generator ends at 13 + 2 = 15.
    stroke({{8, 15}, {2, 15}, {10, 15}});
    EXPECT_TRUE(VoxelMap::isUnset(map().startNodeCoord));
    EXPECT_THAT(tool().chosenForEditLevelEditorObjectList, SizeIs(1));
    EXPECT_THAT(generatorNodes(), ElementsAre(Vec2(15, 15)));
}

TEST_F(EditorTools, NoSelectionOutlivesAReloadAnImportOrAPlayTest) {
    placeStartAndLanding({5, 15}, {12, 15});
    // Saving and exporting come first so that the load and import buttons have a level to bring
    // back.
    press("SaveButton");
    press("ExportButton");
    for (const char* button : {"LoadButton", "ImportButton", "PlayTestLevelEditorButton"}) {
        selectRegion({2, 12}, {16, 18});
        // Without this check a selection that failed would make the rest of the loop pass for
        // nothing.
        ASSERT_TRUE(showsHandles());
        press(button);
        EXPECT_FALSE(showsHandles()) << button;
        EXPECT_TRUE(tool().chosenForEditLevelEditorObjectList.empty()) << button;
    }
}

TEST_F(EditorTools, TheInspectorShowsAndChangesTheChosenGenerator) {
    addGenerators({{10, 20}, {22, 12}});
    auto& other = dynamic_cast<LevelEditorRocketGenerator&>(*map().levelEditorObjectsList.back());
    other.moveForce = 5000;
    other.moveMode = FollowRocketScript::MoveMode::Impulse;

    tapNode({10, 20});
    LevelEditorRocketGenerator& first = *tool().chosenGenerator();
    EXPECT_FALSE(named("RandomizeButton").activeSelf());
    // A little past the right end of the slider stands for no limit, stored as 9999999 and shown
    // as ∞. The activation circle is then hidden.
    slide("RocketLimitSlider", 1.02f);
    slide("ActivationDistanceSlider", 1.02f);
    EXPECT_EQ(textOf("RocketLimitText"), "Total rocket limit: ∞");
    EXPECT_EQ(std::tie(first.overallRocketLimit, first.activationDistance), std::tuple(9999999, 9999999));
    EXPECT_FALSE(named("ActivationCircle").activeSelf());

    // Looking at a generator changes none of its values, not even those that its sliders cannot reach.
    other.generationTime = 0.01f;
    other.rotationSpeed = 1.234f;
    other.activationDistance = 1e6f;
    // Copies only the settings part of the generator, to compare against after it has been chosen.
    const RocketGeneratorSettings shared = other;
    tapNode({22, 12});
    EXPECT_EQ(static_cast<RocketGeneratorSettings&>(other), shared);
    EXPECT_EQ(textOf("MoveForceText"), "Thrust force: 5000");
    EXPECT_EQ(textOf("ActivationDistanceText"), "Activation distance: ∞");
    EXPECT_FALSE(named("MoveForceRow").activeSelf() || named("MoveSpeedRow").activeSelf());
    slide("RotationSpeedSlider", 0.5f);
    // Moving one slider writes that value alone; the force of 5000 has to survive it.
    EXPECT_NE(other.rotationSpeed, shared.rotationSpeed);
    EXPECT_EQ(other.moveForce, 5000) << "only what the player moved";
    EXPECT_EQ(first.overallRocketLimit, 9999999);

    // No build time may change on its way through the slider's curve and back.
    for (int tenths = 5; tenths <= 200; ++tenths) {
        other.generationTime = float(tenths) / 10;
        // Fills the sliders from the generator again. The comparison is exact, so even a rounding
        // error in the last digit on the way back would fail.
        map().rocketGeneratorPanelUIScript->EnableUIForEditingChosenRocketGenerator();
        ASSERT_EQ(other.generationTime, float(tenths) / 10);
    }
}

TEST_F(EditorTools, TheCameraKeepsToTheMapAndIgnoresWhatIsMeantForThePanel) {
    const auto size = [] { return game().currentLandscapeCameraSize; };
    play("key W down\nwait 1\nkey W up");
    EXPECT_EQ(size(), 16);
    // The press leaves the pointer on the panel, so the wheel that follows must not zoom the map.
    press("SaveButton");
    play("mouse wheel -1");
    press("LevelNameField");
    // In the name field Q is text. Only after Return does the same key zoom out again, to the
    // limit of 60.
    play("key Q down\nwait 0.2\nkey Q up\ntype Q\nkey Return tap");
    EXPECT_EQ(size(), 16);
    play("key Q down\nwait 1\nkey Q up");
    EXPECT_EQ(size(), 60);

    play("mouse drag 400 700 400 10");
    // The drag is long enough to go past the edge; the focus stops 60 units above the centre,
    // which is half of 30 tiles of 4.
    EXPECT_LT(glm::distance(named("EditorFocus").position2D(), map().object().position2D() + Vec2(0, 60)), 0.01f);
}

TEST_F(EditorTools, TheToolsWorkOnWhileThePanelIsHidden) {
    const auto left = [](const char* name) { return control(name).rectTransform().screenRect().min.x; };
    const float before = left("HidePanelButton");
    press("StartButton");
    press("HidePanelButton");
    EXPECT_EQ(control("HidePanelButton").label().text(), "<");
    // The other buttons slide away to the right with the panel, while the hide button stays usable
    // to bring it back.
    EXPECT_GT(left("SelectRegionButton"), 1150);
    // The start tool was chosen before the panel was hidden and must still take this tap near the
    // right edge of the map.
    tapNode({28, 10});
    EXPECT_EQ(map().startNodeCoord, Vec2(28, 10));
    press("HidePanelButton");
    EXPECT_EQ(left("HidePanelButton"), before);
}

}  // namespace
}  // namespace tq
