/*
 * Checks the voxel map inside the running game, from opening a level to painting and flying in it.
 * A test opens the text of a sample level for editing or for play, acts through the map, the
 * pointer or the rocket, and then looks at the voxels, chunks and colliders. The sample is 30 by
 * 20 voxels. Opening another file reuses the same map, so several tests check that nothing of the
 * earlier mode or level stays behind.
 */
#include "core/rocket/RocketScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EditorLevelTest.h"
#include "terrain/builders/ExtrudeDepthWall.h"
#include "terrain/voxel/VoxelGrid.h"

namespace tq {
namespace {

class VoxelMapTest : public EditorLevelTest {
protected:
    // Counts only enabled colliders, since chunks keep theirs switched off while the level is
    // edited.
    static std::ptrdiff_t liveColliders() {
        return std::ranges::count_if(map().object().findAllInChildren<EdgeCollider>(), &Component::enabled);
    }

    // Copies the vertices, so that they can be compared after the chunks have been rebuilt.
    static std::vector<std::vector<Vec3>> groundMeshes() {
        std::vector<std::vector<Vec3>> meshes;
        for (const auto& chunk : map().chunks)
            meshes.push_back(chunk->front->mesh()->positions);
        return meshes;
    }
};

TEST_F(VoxelMapTest, ChunksAreTheSmallestSideThatDividesTheMap) {
    // Sides under 10 are passed over: 16 could be split into eights and 500 into fives. 57 is 3 *
    // 19, so it takes 19. 23 is prime and has no side to offer.
    for (const auto& [side, chunk] : {std::pair{10, 10}, {16, 16}, {30, 10}, {57, 19}, {500, 10}})
        EXPECT_EQ(map().GetChunkSize(side), chunk);
    EXPECT_THAT([] { map().GetChunkSize(23); },
                testing::ThrowsMessage<Error>(testing::StrEq("Could not find chunk for size: 23")));

    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    EXPECT_EQ(map().GetVoxel(29, 19), &map().chunks.back()->voxels.back());
    for (const IVec2 outside : {IVec2(-1, 0), IVec2(30, 0), IVec2(0, 20)})
        EXPECT_EQ(map().GetVoxel(outside.x, outside.y), nullptr);
    // The first step is within the tolerance for rounding. The second adds to it, and the
    // difference of 0.000025 asks for new voxels.
    map().TileSize += 0.000005f;
    EXPECT_FALSE(map().CheckIfNeedToRecreateVoxelData());
    map().TileSize += 0.00002f;
    EXPECT_TRUE(map().CheckIfNeedToRecreateVoxelData());
}

TEST_F(VoxelMapTest, AnEmptyLevelKeepsNothingOfTheLastAndHasNoCrossingsBeyondItsEdge) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    map().CreateEmptyLevel(forEdit);
    EXPECT_THAT(openLevel().mapObstacleState, testing::Each(encodeVoxel(false)));
    EXPECT_TRUE(openLevel().levelEditorObjectsList.empty());

    map().chunkResolutionX = map().chunkResolutionY = 2;
    map().CreateEmptyLevel(forEdit);
    const auto bytes = openLevel().mapObstacleState;
    // The map is now 20 by 20. Byte 9 lies at the seam between two chunks and keeps both
    // crossings, 2 + 8 = 10. Byte 19 ends its row and has no crossing to the right, byte 380 is in
    // the top row and has none above, and the last byte has neither.
    EXPECT_THAT((std::array{bytes[9], bytes[19], bytes[380], bytes.back()}), testing::ElementsAre(10, 8, 2, 0));
}

TEST_F(VoxelMapTest, ALevelWithoutACameraScaleIsSeenAtTheStandardSize) {
    VoxelMapData level = sampleLevel();
    level.CameraScaleToStandart = 0;
    ASSERT_TRUE(openFile(levelText(level), forPlay));
    finishCountdown();
    play("wait 1.1");
    EXPECT_EQ(game().currentLandscapeCameraSize, game().cameraStandartSize());
    // The standard size is used for the view but not written into the level, which would otherwise
    // be saved with another scale.
    EXPECT_EQ(openLevel().CameraScaleToStandart, 0);
}

TEST_F(VoxelMapTest, PlayHasCollidersWallsAndARocketWhereEditingHasNodes) {
    VoxelMapData level = sampleLevel();
    level.levelEditorObjectsList[0]->rotation = 30;
    ASSERT_TRUE(openFile(levelText(level), forPlay));
    EXPECT_EQ(liveColliders(), 3);
    EXPECT_TRUE(map().chunks[0]->extrudeDepthWall->object().activeSelf());
    EXPECT_FALSE(map().chunks[3]->extrudeDepthWall->object().activeSelf());
    EXPECT_NEAR(game().rocket->object().angle(), 30, 0.01f);
    EXPECT_EQ(game().rocket->RocketStartPosition, Vec2(map().NodeCoordToLocalTransformPosition(5, 2.5f, 30, 20)));
    EXPECT_EQ(game().LandingSite, map().LandingPositionGameObject);
    EXPECT_TRUE(game().blockyTimer);
    const auto facets = groundMeshes();
    map().RefreshChunks();
    // Facets are scattered at random, so a rebuild must scatter them the same way again, or the
    // ground would change its look.
    EXPECT_EQ(groundMeshes(), facets);

    finishCountdown();
    // The same level is opened for editing straight after play, so whatever belongs to the flight
    // has to be switched off or removed.
    ASSERT_TRUE(openFile(levelText(level), forEdit));
    runSeconds(1.5);
    EXPECT_EQ(liveColliders(), 0);
    EXPECT_FALSE(map().chunks[0]->extrudeDepthWall->object().activeSelf());
    EXPECT_TRUE(map().chunks[0]->object().findDescendant("Nodes")->activeSelf());
    EXPECT_FALSE(game().rocket);
    EXPECT_EQ(game().currentLandscapeCameraSize, 40) << "the zoom of the flight has ended with it";
}

TEST_F(VoxelMapTest, ThePointerPaintsOnlyWhileTheBrushIsOn) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    runFrames(2);
    const Vec2 point = game().cam->worldToScreen(map().NodeCoordIntToLocalTransformPosition(12, 9, 30, 20));
    driver->clickAt(point);
    // The brush is still off, so the click must leave the voxel empty. The same click paints it
    // once editing is enabled.
    EXPECT_FALSE(map().GetVoxel(12, 9)->state);

    map().EditingEnabled = true;
    driver->clickAt(point);
    EXPECT_TRUE(map().GetVoxel(12, 9)->state);
    EXPECT_FALSE(map().GetVoxel(13, 9)->state);
    // A lone voxel adds four triangles. Row 9 is the top row of chunk 1, so the cells across the
    // seam above it belong to this chunk as well.
    EXPECT_EQ(map().chunks[1]->front->mesh()->triangleCount(), 40U + 4);
    EXPECT_TRUE(map().stencilVisualizations[0]->activeSelf());
}

TEST_F(VoxelMapTest, StrokesRebuildEveryChunkThatTheyChange) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    Random random(3);
    for (int stroke = 0; stroke < 400; ++stroke) {
        map().stencilIndex = random.Next(0, 2);
        map().fillTypeIndex = random.Next(0, 2);
        map().BrushDiameter = float(random.Next(1, 7));
        map().EditVoxels({random.range(0, 120), random.range(0, 80)});
        // Rebuilds only the chunks that the stroke has flagged. Rebuilding all of them afterwards
        // must give the same meshes, otherwise a changed chunk was missed.
        map().RefreshFlaggedChunks();
        const auto shown = groundMeshes();
        map().RefreshChunks();
        ASSERT_EQ(shown, groundMeshes()) << stroke;
    }
    const std::string painted = levelText(openLevel());
    // Writing the painted level as text and reading it back must lose nothing.
    ASSERT_TRUE(paste(painted));
    EXPECT_EQ(levelText(openLevel()), painted);
}

TEST_F(VoxelMapTest, FromAfarTheEditorShowsAPictureThatFollowsTheBrush) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    // From this far the chunks are hidden, and one picture with a byte for each voxel stands in
    // for them.
    game().SetCameraCurrentLandscapeSize(400);
    runFrames(1);
    map().EditVoxels({50, 50});
    runFrames(1);
    const auto& picture = named("Overview").get<MeshRenderer>();
    EXPECT_TRUE(picture.enabled() && !map().chunks[0]->front->enabled());
    EXPECT_EQ(std::ranges::count(picture.texture->bytes(), 255), 61);
    // Voxels are 4 wide, so the point (50, 50) is in voxel (12, 12), and the picture has 30 bytes
    // to a row.
    EXPECT_EQ(picture.texture->bytes()[12 + 12 * 30], 255);

    ASSERT_TRUE(openFile(levelText(sampleLevel()), forPlay));
    runFrames(1);
    EXPECT_TRUE(!picture.enabled() && map().chunks[0]->front->enabled());
}

TEST_F(VoxelMapTest, TheRocketSlidesOverSeamsAndLandsOnThePlatform) {
    ASSERT_TRUE(openFile(levelText(sampleLevel()), forPlay));
    finishCountdown();
    // Gives the rocket time to come to rest, so that the way is measured from the ground.
    runSeconds(2);
    const RocketScript& rocket = *game().rocket;
    const Vec2 rest = rocket.engineBlockGameObject->position2D();
    // Without friction and drag nothing but a seam could slow the rocket, so it covers 8 * 8.5 =
    // 68. A bump would show in the height as well.
    for (Collider* part : rocket.object().findAllInChildren<Collider>())
        part->material.friction = 0;
    for (RigidBody* part : rocket.object().findAllInChildren<RigidBody>()) {
        part->linearDrag = 0;
        part->velocity.x = 8;
    }
    runSeconds(8.5);
    const Vec2 way = rocket.engineBlockGameObject->position2D() - rest;
    EXPECT_NEAR(way.x, 68, 0.5f) << "past the seams at 20 and 60";
    EXPECT_NEAR(way.y, 0, 0.05f);
    EXPECT_FALSE(rocket.isRocketExploded);

    VoxelMapData level = sampleLevel();
    level.levelEditorObjectsList[0]->nodePosition = {25, 3.5f};
    ASSERT_TRUE(openFile(levelText(level), forPlay));
    finishCountdown();
    // The rocket comes down without any steering, and that alone has to win the level.
    EXPECT_TRUE(driver->runUntil([] { return game().isLevelWon; }));
    EXPECT_GT(game().getBestLevelTime(100, game().generatorEditorLastLevelId), 0);
}

TEST_F(VoxelMapTest, AnyByteMapCanBeFlownInto) {
    Random random(11);
    // Tile sizes from 0.01 to 100 are tried with bytes over the whole range from 0 to 255,
    // including those that painting would not produce. The level must still open, and its ground
    // must have colliders after a second of flight.
    for (const float tileSize : {0.01f, 0.3f, 2.f, 4.f, 100.f}) {
        VoxelMapData level = sampleLevel();
        level.TileSize = tileSize;
        std::ranges::generate(level.mapObstacleState, [&] { return std::uint8_t(random.Next(0, 256)); });
        ASSERT_TRUE(openFile(levelText(level), forPlay));
        finishCountdown();
        runSeconds(1);
        EXPECT_GT(liveColliders(), 20);
    }
}

}  // namespace
}  // namespace tq
