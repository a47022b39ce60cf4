/*
 * Keeps the list of level records and their scene objects together when objects are added, cloned,
 * removed or built from a loaded list. New generators get their scene object through
 * placeGenerator, and records leave the list through destroyObjects, which destroys the scene
 * object with them. On the play screen, building from a list also counts the generators of each
 * colour, from which the object pools are sized.
 */
#include "core/ScreenType.h"
#include "editor/panels/RocketGeneratorPanelUIScript.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Random.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

RocketGeneratorSettings settingsForNewGenerator(const RocketGeneratorPanelUIScript& inspector) {
    RocketGeneratorSettings settings = inspector;
    // A slider at its end means "no limit", so the stored form replaces the number it shows.
    if (inspector.IsActivationDistanceMaxed())
        settings.activationDistance = RocketGeneratorSettings::unlimited;
    if (inspector.IsOverallRocketLimitMaxed())
        settings.overallRocketLimit = RocketGeneratorSettings::unlimited;
    // The clock in ten-thousandths of a second is the seed: at 12.5 seconds it is 125000.
    // Generators added at the same clock value start with the same progress.
    if (inspector.randomizeInitialProgress)
        settings.initialProgress = Random(static_cast<std::int64_t>(Time::time() * 10000)).value();
    return settings;
}

}  // namespace

// Compares addresses, and returns null for an object that no record owns.
LevelEditorObject* VoxelMap::GetLevelEditorObjectFromGameObject(const SceneObject& gameObject) const {
    for (const auto& record : levelEditorObjectsList)
        if (record->gameObject.get() == &gameObject)
            return record.get();
    return nullptr;
}

void VoxelMap::AddObjectOnGlobalNodeCoord(int width, int height, Vec2 nodeCoordGlobal, LevelEditorObjectType type) {
    if (!isGeneratorType(type))
        fail("levelEditorObjectType: {}", enumName(type));
    const RocketGeneratorSettings settings = settingsForNewGenerator(*rocketGeneratorPanelUIScript);
    auto record = std::make_shared<LevelEditorRocketGenerator>(type, settings, nodeCoordGlobal);
    // Placed before it joins the list, so a failure here leaves the list as it was.
    placeGenerator(*record, width, height);
    levelEditorObjectsList.push_back(std::move(record));
}

LevelEditorObject* VoxelMap::CloneObjectToGlobalNodeCoord(int width, int height, Vec2 nodeCoordGlobal, float rotation,
                                                          const LevelEditorObject& objectToClone) {
    auto copy = objectToClone.Clone(editorObjectPrefabsDictionary, object(), *this, screenType);
    if (!copy)
        return nullptr;
    // The clone still has the source's node. SetWorldPosition is given only the grid's size, so
    // the new node must be stored before it is called.
    copy->nodePosition = nodeCoordGlobal;
    copy->SetWorldPosition(*this, width, height);
    copy->SetRotation(rotation);
    // The pointer is to the record and not to its slot in the list, so it holds until the record
    // is removed.
    return levelEditorObjectsList.emplace_back(std::move(copy)).get();
}

void VoxelMap::RemoveEditorObject(SceneObject& gameObject) {
    if (LevelEditorObject* record = GetLevelEditorObjectFromGameObject(gameObject))
        RemoveEditorObject(record);
    else
        discard(gameObject);
}

// Null matches no record and removes nothing; RemoveStartPosition and RemoveLandingPosition rely
// on this when there is nothing to remove.
void VoxelMap::RemoveEditorObject(LevelEditorObject* record) {
    destroyObjects([record](const LevelEditorObject& candidate) { return &candidate == record; });
}

void VoxelMap::destroyObjects(const std::function<bool(const LevelEditorObject&)>& doomed) {
    std::erase_if(levelEditorObjectsList, [&](const std::shared_ptr<LevelEditorObject>& record) {
        if (!doomed(*record))
            return false;
        // These would still hold until the frame is over.
        for (Ref<SceneObject>* marker : {&StartPositionGameObject, &LandingPositionGameObject})
            if (*marker == record->gameObject)
                *marker = nullptr;
        record->DestroyGameObject();
        return true;
    });
}

void VoxelMap::ClearAndDestroyAllObjectList() {
    destroyEnemies();
    destroyObjects([](const LevelEditorObject&) { return true; });
}

void VoxelMap::ClearAndDestroyAllObjectListButLeaveStartAndLanding() {
    const LevelEditorObject* start = nullptr;
    const LevelEditorObject* landing = nullptr;
    // The last of each kind wins: of two start records the second stays and the first is destroyed
    // with the rest.
    for (const auto& record : levelEditorObjectsList) {
        start = record->IsStartPosition() ? record.get() : start;
        landing = record->IsLandingPosition() ? record.get() : landing;
    }
    destroyEnemies();
    destroyObjects([&](const LevelEditorObject& record) { return &record != start && &record != landing; });
    // Puts the landing before the start. At most these two records are left, so it doesn't matter
    // that partition may reorder the others.
    std::ranges::partition(levelEditorObjectsList, &LevelEditorObject::IsLandingPosition);
}

void VoxelMap::destroyEnemies() const {
    // Walks a copy, since discarding a child may change the list of children.
    for (SceneObject* child : std::vector(RocketsEffectContainerTransform->children()))
        discard(child);
}

void VoxelMap::InstantiateObjectsFromEditorObjectList(const LevelEditorObjectList& list, int width, int height) {
    std::array<int, generatorColorCount> generatorCounts{};
    for (const auto& record : list) {
        if (record->IsStartPosition()) {
            SetStartPositionFromLevelEditorObject(*record);
        } else if (record->IsLandingPosition()) {
            SetLandingPositionFromLevelEditorObject(*record);
        } else if (record->IsRocketGenerator()) {
            placeGenerator(*record, width, height);
            if (screenType == ScreenType::EditorGeneratorPlayScreen) {
                bindPools(record->gameObject->get<RocketGeneratorScript>(), record->objectType);
                // The type serves as an index, so the generator types must be the first values of
                // the enumeration.
                ++generatorCounts[std::size_t(record->objectType)];
            }
        } else {
            fail("item.objectType: {}", enumName(record->objectType));
        }
    }
    // Off the play screen the counts are still 0, and this call then empties the pools.
    sizePools(generatorCounts, width * height);
}

void VoxelMap::placeGenerator(LevelEditorObject& record, int width, int height) {
    record.InstantiateGameObject(editorObjectPrefabsDictionary, object(), *this, screenType, {TileSize, TileSize, 1});
    record.SetWorldPosition(*this, width, height);
}

}  // namespace tq
