/*
 * Checks the objects of an editor level: how node coordinates map to the world, how start, landing
 * and generators are added, moved, cloned and removed, and how generators behave in editing and in
 * play. The tests open a sample level of 30 by 20 voxels, change it through map() and find objects
 * again with recordAt, as a click would. The records in the map's list own the truth about type,
 * position and rotation, and the scene objects are checked against them.
 */
#include "core/helpers/ObjectPool.h"
#include "editor/objects/EditorGeneratorLandingSizeScript.h"
#include "editor/panels/RocketGeneratorPanelUIScript.h"
#include "menus/hud/ScreenEdgeIndicatorScript.h"
#include "objects/enemies/EnemyRocketScript.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Queries.h"
#include "platform/text/Culture.h"
#include "support/EditorLevelTest.h"

namespace tq {
namespace {

using enum LevelEditorObjectType;
using testing::ElementsAre;

class EditorObjectsTest : public EditorLevelTest {
protected:
    static std::vector<LevelEditorObjectType> types() {
        std::vector<LevelEditorObjectType> result;
        for (const auto& record : map().levelEditorObjectsList)
            result.push_back(record->objectType);
        return result;
    }

    /// What the objects tool would pick.
    static LevelEditorObject* recordAt(Vec2 node) {
        // The size is fixed at 30 by 20, so this fits only levels of that size.
        const Vec2 point = map().NodeCoordToLocalTransformPosition(node.x, node.y, 30, 20);
        const auto hits = overlapPoint(point, {.layers = {1U << 15}});
        // Anything but exactly one hit gives null, so a spot where two objects overlap counts as
        // empty.
        return hits.size() == 1 ? map().GetLevelEditorObjectFromGameObject(hits[0]->object()) : nullptr;
    }
};

TEST_F(EditorObjectsTest, NodesCountFromTheLowerLeftVoxel) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    const Vec3 corner = map().NodeCoordIntToLocalTransformPosition(0, 0, 30, 20);
    // A node stands at the centre of its voxel. With tiles of 4, a map 30 wide reaches from -60 to
    // 60, and the first centre lies at -58.
    EXPECT_EQ(corner, Vec3(-58, map().PosLowerBoundY + 2, 0));
    // Offsets are divided by the tile size, 6 / 4 = 1.5 and 8 / 4 = 2; the depth of 5 plays no
    // part.
    EXPECT_EQ(map().GlobalPositionToNodeCoord(corner + Vec3(6, 8, 5)), Vec2(1.5f, 2));
    // Here the node counts within chunk (2,1) of 10 by 10 voxels: x is (2 × 10 + 1) × 4 = 84 and y
    // is (1 × 10 + 2) × 4 = 48.
    EXPECT_EQ(map().NodeCoordToLocalTransformPosition(1, 2, 10, 10, 2, 1, 3, 2), corner + Vec3(84, 48, 0));
    EXPECT_EQ(map().ClampCoordsInGlobalMap({-0.5f, 31}), Vec2(0, 19));
    EXPECT_TRUE(map().CheckIfNodeCoordInsideGlobalMap({29, 0}));
    // The last node is 29, so even half a node beyond it is outside.
    EXPECT_FALSE(map().CheckIfNodeCoordInsideGlobalMap({29.5f, 0}));
}

TEST_F(EditorObjectsTest, ThereIsOneStartAndOneLandingToMoveOrRemove) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    const Ref<LevelEditorObject> start = recordAt({5, 2.5f});
    start->SetRotation(40);
    // A start cannot be cloned, as a level has only one; the call returns null.
    EXPECT_EQ(map().CloneObjectToGlobalNodeCoord(30, 20, {1, 1}, 0, *start), nullptr);
    map().SetStartPositionOnGlobalNodeCoord(30, 20, {8, 8});
    map().SetLandingPositionOnGlobalNodeCoord(30, 20, {14, 4});
    // Setting the start again moves the existing record, so the reference taken above still holds,
    // but its rotation of 40 goes back to 0.
    EXPECT_EQ(recordAt({8, 8}), start.get());
    EXPECT_EQ(start->rotation, 0);
    // The platform is 12 units, or three nodes, wide, so a point one node off its centre still
    // picks it.
    EXPECT_EQ(recordAt({15, 4})->nodePosition, Vec2(14, 4));

    map().ClearAndDestroyAllObjectListButLeaveStartAndLanding();
    EXPECT_THAT(types(), ElementsAre(LandingPosition, StartPosition));
    // A position outside the map removes the start, which is why the reference is empty below.
    map().SetStartPositionOnGlobalNodeCoord(30, 20, {-1, 4});
    map().RemoveEditorObject(*map().LandingPositionGameObject);
    EXPECT_FALSE(start);
    EXPECT_THAT(types(), ElementsAre());

    map().SetLandingPositionOnGlobalNodeCoord(30, 20, {14, 4});
    runFrames(1);
    const auto& platform = map().LandingPositionGameObject->get<EditorGeneratorLandingSizeScript>();
    EXPECT_THAT(platform.polygonCollider->points(), ElementsAre(Vec2(-6, 2), Vec2(6, 2), Vec2(6, -2), Vec2(-6, -2)));
    EXPECT_EQ(platform.landingParticleLandingBoxCollider->size().x, 12);
    EXPECT_EQ(platform.landingParticleSystem->emissionRate.max, 24);
}

TEST_F(EditorObjectsTest, GeneratorsAreAddedClonedAndStandStillWhileEditing) {
    ASSERT_TRUE(openFile(levelText(sampleLevel())));
    RocketGeneratorPanelUIScript& inspector = *map().rocketGeneratorPanelUIScript;
    // A generator added to the map takes its values from the panel, and the clone takes them from
    // its source. The upper distance limit is the one that is shown as ∞.
    static_cast<RocketGeneratorSettings&>(inspector) = {
        .generationTime = 0.5f, .overallRocketLimit = 2, .activationDistance = inspector.activationDistanceLimits.y};
    inspector.randomizeInitialProgress = false;
    map().AddObjectOnGlobalNodeCoord(30, 20, {10, 10}, RocketGeneratorGray);
    EXPECT_THROW(map().AddObjectOnGlobalNodeCoord(30, 20, {}, StartPosition), Error);
    map().CloneObjectToGlobalNodeCoord(30, 20, {12.5f, 10}, 90, *recordAt({10, 10}));
    // One second is twice the build time of 0.5, so a generator that was running would have
    // launched by now.
    runSeconds(1);

    const auto& copy = dynamic_cast<LevelEditorRocketGenerator&>(*Ref(recordAt({12.5f, 10})));
    culture::set("en_US");
    EXPECT_THAT(copy.ToString(), testing::MatchesRegex(".*: 0.5\u00A0s, .*: 0%, .*: 2, .*: 0.0, .*: 0.0, .*: ∞"));
    culture::set("");
    // Turned by 90 degrees, the generator faces left, and its waiting rocket stands 5 units out on
    // that side.
    EXPECT_LT(glm::distance(copy.RocketGameObject->position2D(), copy.gameObject->position2D() - Vec2(5, 0)), 0.01f);
    EXPECT_NEAR(copy.RocketGameObject->worldScale().x, 1, 0.001f);
    EXPECT_FALSE(copy.RocketGameObject->findInChildren<ScreenEdgeIndicatorScript>()) << "no mark at the screen's edge";
    EXPECT_EQ(copy.gameObject->get<RocketGeneratorScript>().generatedOverall, 0);
}

TEST_F(EditorObjectsTest, InPlayGeneratorsLaunchFromPoolsOnceTheRocketIsInRange) {
    VoxelMapData level = sampleLevel();
    const auto near = sampleGenerator(RocketGeneratorRed, {9, 7});
    const auto distant = sampleGenerator(RocketGeneratorRed, {28, 18});
    distant->activationDistance = RocketGeneratorSettings::unlimited;
    distant->generationTime = 0;
    // With a build time of 0 only this limit stops the launches, which makes the count of 1 below
    // exact.
    distant->overallRocketLimit = 1;
    level.levelEditorObjectsList.insert(level.levelEditorObjectsList.end(), {near, distant});
    ASSERT_TRUE(openFile(levelText(level), forPlay));

    // Reads a pool as its present size and its upper limit.
    const auto sizes = [](const Ref<ObjectPool>& pool) { return std::pair(pool->size(), pool->maxPoolSize); };
    EXPECT_EQ(sizes(map().RedRocketObjectPool), std::pair(4, 8));
    EXPECT_EQ(sizes(map().RocketBlueExplosionSecondObjectPool), std::pair(2, 4));
    EXPECT_EQ(sizes(map().RocketCreateEffectObjectPool), std::pair(3, 3));
    EXPECT_EQ(sizes(map().RocketExplosionObjectPool), std::pair(3, 6));

    finishCountdown();
    runSeconds(2.2);
    const auto launched = [](int i) {
        return map().levelEditorObjectsList[i]->gameObject->get<RocketGeneratorScript>().generatedOverall;
    };
    EXPECT_THAT((std::vector{launched(2), launched(3), launched(4)}), ElementsAre(0, 1, 1));
    // Launched rockets are taken out of the pool, so it holds fewer than the 4 it started with.
    EXPECT_LT(map().RedRocketObjectPool->size(), 4);

    // Opening the level for editing has to empty the pools and clear away rockets still in flight
    // from play.
    ASSERT_TRUE(openFile(levelText(level), forEdit));
    EXPECT_EQ(map().RedRocketObjectPool->size(), 0);
    EXPECT_FALSE(map().RocketsEffectContainerTransform->findInChildren<EnemyRocketScript>());
}

}  // namespace
}  // namespace tq
