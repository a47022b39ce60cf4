/*
 * Generates whole cave levels from a seed and options and checks that they repeat, are saved for
 * play, refuse sizes that cannot work and can be flown from start to landing. Options are applied
 * first, then the level is opened for editing or for play, and its text form is compared through
 * shapeOfLevel. The tests act on the one open map behind map(), so a successful generation
 * replaces the level before it and a refused one has to leave it alone.
 */
#include "core/L.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "levelfiles/SlotId.h"
#include "objects/enemies/FollowRocketScript.h"
#include "playtest/caves/CaveSurvey.h"
#include "playtest/caves/CaveWay.h"
#include "support/EditorLevelTest.h"

namespace tq {
namespace {

class CaveGeneratorTest : public EditorLevelTest {
protected:
    static bool generate(const CaveOptions& options, ScreenType screen = forEdit) {
        // The options have to be in place before the level opens, because the call below passes on
        // only the screen and the mode.
        options.apply();
        return openEditorLevel(screen, EditorLevelMode::GenerateProceduralLevel);
    }

    /// The open level without what the colours decide.
    static std::string shapeOfLevel() {
        VoxelMapData level = openLevel();
        std::string places;
        // The exchange empties the list in the local copy, so levelText writes no objects; each
        // one then adds just its position and rotation.
        for (const auto& record : std::exchange(level.levelEditorObjectsList, {}))
            places += fmt::format("{} {} {};", record->nodePosition.x, record->nodePosition.y, record->rotation);
        return levelText(level) + places;
    }
};

TEST_F(CaveGeneratorTest, ASeedGivesOneLevelWhateverCameBefore) {
    const CaveOptions options{.seed = "", .rooms = {3, 2}, .gradation = 10};
    ASSERT_TRUE(generate(options));
    const std::string first = shapeOfLevel();
    EXPECT_GT(map().levelEditorObjectsList.size(), 20U);

    // Gradation 0 leaves two objects where gradation 10 gave more than 20, so the level in between
    // differs in both seed and content.
    ASSERT_TRUE(generate({.seed = "other", .rooms = {3, 2}, .gradation = 0}));
    EXPECT_EQ(map().levelEditorObjectsList.size(), 2U);
    ASSERT_TRUE(generate(options));
    EXPECT_EQ(shapeOfLevel(), first);
    EXPECT_TRUE(std::filesystem::is_empty(files::dataFolder())) << "a level to edit is not saved";
}

TEST_F(CaveGeneratorTest, ACaveForPlayIsSavedAndComesBackAfterACrash) {
    ASSERT_TRUE(generate({.seed = "abc"}, forPlay));
    const int slotId = game().currentLevelId;
    EXPECT_EQ(slotIdOf(files::read(slots().at(slotId))), slotId);
    const std::string cave = shapeOfLevel();

    finishCountdown();
    game().rocket->ReplaceRocketBodyWithPieces();
    runSeconds(1);
    // The tap comes a second after the rocket has broken up and starts a new try, which has to
    // bring back the same cave.
    driver->tap(Key::Space);
    EXPECT_TRUE(game().blockyTimer);
    EXPECT_FALSE(game().rocket->isRocketExploded);
    EXPECT_EQ(shapeOfLevel(), cave);
}

TEST_F(CaveGeneratorTest, ACaveWithoutAPathOrTooWideToSaveIsRefused) {
    ASSERT_TRUE(generate({.seed = "abc"}));
    const std::string before = shapeOfLevel();
    // The first case asks for 28 by 28 rooms, the second for a level of 4 × 160 = 640 by 2 × 20 =
    // 40 voxels. Both end in the same message.
    for (const CaveOptions& options :
         {CaveOptions{.rooms = {28, 28}, .roomSize = {10, 10}}, {.rooms = {4, 2}, .roomSize = {160, 20}}}) {
        // Without this, the message of the first case could satisfy the check of the second.
        Toast::Hide(false);
        EXPECT_FALSE(generate(options));
        EXPECT_EQ(Toast::currentText(), L::cannotGenerateLevelUnnacteptableSize);
        EXPECT_EQ(shapeOfLevel(), before);
    }
}

TEST_F(CaveGeneratorTest, TheRocketFitsFromStartToLanding) {
    EXPECT_EQ(countFlyableCaves({.rooms = {1, 1}}, 20), 20);
    EXPECT_EQ(countFlyableCaves({.rooms = {3, 2}}, 10), 10);
    EXPECT_GE(countFlyableRandomLevels(10), 9);

    VoxelMapData walledUp = sampleLevel();
    EXPECT_FALSE(findCaveWay(walledUp).empty());
    // Walls up column 15 except at y = 10. A gap one voxel high is no way through for the rocket.
    for (int y = 0; y < walledUp.mapHeight; ++y)
        walledUp.mapObstacleState[15 + y * walledUp.mapWidth] = encodeVoxel(y != 10);
    EXPECT_TRUE(findCaveWay(walledUp).empty());
}

TEST_F(CaveGeneratorTest, ThePilotWinsACave) {
    const FlightResult flight = flyThroughCave(*driver, {.seed = "0", .gradation = 0});
    EXPECT_TRUE(flight.won) << flight.summary();
}

TEST_F(CaveGeneratorTest, TheStartIsSafeUntilAnEngineFires) {
    EXPECT_GE(secondsSurvivedIdle(*driver, {.seed = "34"}, 11), 10) << "a generator has this start within its reach";
    EXPECT_TRUE(scene().findAll<FollowRocketScript>().empty());
    finishCountdown();
    EXPECT_FALSE(scene().findObject("LaunchPad"));
    EXPECT_TRUE(driver->runUntil([] { return !scene().findAll<FollowRocketScript>().empty(); }, 3));
}

TEST_F(CaveGeneratorTest, RandomLevelsStayWithinTheirLimits) {
    for (int i = 0; i < 200; ++i) {
        VoxelMap& settings = map();
        settings.SetRandomGenerationParameters();
        const IVec2 size(settings.voxelResolutionX * settings.chunkResolutionX,
                         settings.voxelResolutionY * settings.chunkResolutionY);
        EXPECT_EQ(size % IVec2(settings.roomResolutionX, settings.roomResolutionY), IVec2());
        EXPECT_LE(size.x * size.y, 15000);
        EXPECT_THAT(settings.CameraScaleToStandart, testing::AllOf(testing::Ge(1.2f), testing::Le(2.f)));
    }
    int roomSize = 0;
    // Asked for rooms of about 23, the call returns chunk side 11 and writes the size really
    // reached, 2 × 11 = 22, to its second argument.
    EXPECT_EQ(map().CalcBestChunkSizeForApproximateMapRoomSize(23, roomSize), 11);
    EXPECT_EQ(roomSize, 22);
    EXPECT_THROW(map().CalcBestChunkSizeForApproximateMapRoomSize(9, roomSize), Error);
}

}  // namespace
}  // namespace tq
