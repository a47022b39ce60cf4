/*
 * Sets, shows and removes the start and the landing of a level. Each is a record in the object
 * list, mirrored on the map by a node coordinate and a reference to its marker. The setters find
 * or create the record, change it and let showStart or showLanding update the mirror; the variants
 * for a loaded record show it unchanged. An unset node asks for removal.
 */
#include "core/ScreenType.h"
#include "core/helpers/MathExt.h"
#include "editor/objects/EditorGeneratorLandingSizeScript.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

constexpr float placedStartDepth = 1;
constexpr float sizeTolerance = 0.0001f;

}  // namespace

void VoxelMap::SetStartPositionOnGlobalNodeCoord(int width, int height, Vec2 startNodeCoordGlobal) {
    const Vec2 node = startNodeCoordGlobal;
    SetStartPosition(node, NodeCoordToLocalTransformPosition(node.x, node.y, width, height));
}

void VoxelMap::SetLandingPositionOnGlobalNodeCoord(int width, int height, Vec2 landingNodeCoordGlobal) {
    const Vec2 node = landingNodeCoordGlobal;
    SetLandingPosition(node, NodeCoordToLocalTransformPosition(node.x, node.y, width, height));
}

void VoxelMap::SetStartPosition(Vec2 nodeCoord, Vec3 worldSpacePosition) {
    if (isUnset(nodeCoord))
        return RemoveStartPosition();
    // An existing record is reused, so moving the start doesn't add a second one.
    LevelEditorObject& record = recordToMove(LevelEditorObjectType::StartPosition, StartPositionGameObject);
    record.nodePosition = nodeCoord;
    record.rotation = 0;
    showStart(record, worldSpacePosition);
    // Has to follow showStart, which sets the full position; this replaces its depth with 1. A
    // start shown from a loaded record keeps the depth of the map.
    StartPosition->setPosition(Vec3(Vec2(worldSpacePosition), placedStartDepth));
}

void VoxelMap::SetLandingPosition(Vec2 nodeCoord, Vec3 worldSpacePosition) {
    if (isUnset(nodeCoord))
        return RemoveLandingPosition();
    LevelEditorObject& record = recordToMove(LevelEditorObjectType::LandingPosition, LandingPositionGameObject);
    record.nodePosition = nodeCoord;
    showLanding(record, worldSpacePosition);
}

void VoxelMap::SetStartPositionFromLevelEditorObject(LevelEditorObject& record) {
    const Vec2 node = record.nodePosition;
    // Uses the map's own size, which must already be that of the level being shown.
    showStart(record, NodeCoordToLocalTransformPosition(node.x, node.y, mapWidth, mapHeight));
}

void VoxelMap::SetLandingPositionFromLevelEditorObject(LevelEditorObject& record) {
    const Vec2 node = record.nodePosition;
    showLanding(record, NodeCoordToLocalTransformPosition(node.x, node.y, mapWidth, mapHeight));
}

void VoxelMap::RemoveStartPosition() {
    startNodeCoord = noNode;
    // StartPosition is not the marker and outlives the record, so it is moved to the unset node
    // instead of being destroyed.
    StartPosition->setPosition(Vec3(noNode, 0));
    // The record may be null, which removes nothing. Otherwise destroyObjects also clears the
    // reference to the marker.
    RemoveEditorObject(findRecord(LevelEditorObjectType::StartPosition, StartPositionGameObject));
}

void VoxelMap::RemoveLandingPosition() {
    landingNodeCoord = noNode;
    RemoveEditorObject(findRecord(LevelEditorObjectType::LandingPosition, LandingPositionGameObject));
}

LevelEditorObject* VoxelMap::findRecord(LevelEditorObjectType type, const Ref<SceneObject>& shownBy) const {
    // A file may hold several of a type; the one in use is then the one that `shownBy` shows.
    if (shownBy)
        return GetLevelEditorObjectFromGameObject(*shownBy);
    // Reached when no marker is shown, as for a start set off the edit screen. The first record of
    // the type is then taken.
    const auto found = std::ranges::find(levelEditorObjectsList, type, &LevelEditorObject::objectType);
    return found == levelEditorObjectsList.end() ? nullptr : found->get();
}

// A new record joins the list with only its type; the caller must give it a node and show it. The
// reference stays valid when the list grows, because the list holds pointers.
LevelEditorObject& VoxelMap::recordToMove(LevelEditorObjectType type, const Ref<SceneObject>& shownBy) {
    LevelEditorObject* record = findRecord(type, shownBy);
    return record ? *record : *levelEditorObjectsList.emplace_back(std::make_shared<LevelEditorObject>(type));
}

void VoxelMap::showStart(LevelEditorObject& record, Vec3 position) {
    startNodeCoord = record.nodePosition;
    StartPosition->setPosition(position);
    StartPosition->setAngle(record.rotation);
    // The start's marker is created on the edit screen only. Elsewhere just StartPosition and the
    // node are updated.
    if (screenType == ScreenType::EditorGeneratorEditScreen) {
        if (!record.gameObject)
            record.gameObject = StartPositionGameObjectPrefab.instantiate(&object());
        record.gameObject->setActive(true);
        record.gameObject->setPosition(position);
        record.SetRotation(record.rotation);
    }
    // Comes after the marker may have been created. Without one this becomes null, and findRecord
    // then searches by type.
    StartPositionGameObject = record.gameObject;
}

void VoxelMap::showLanding(LevelEditorObject& record, Vec3 position) {
    landingNodeCoord = record.nodePosition;
    // Unlike the start, the landing gets its object on every screen. A record that already has one
    // keeps it.
    if (!record.gameObject)
        record.gameObject = LandingPositionGameObjectPrefab.instantiate(position, {}, &object());
    LandingPositionGameObject = record.gameObject;
    record.gameObject->setActive(true);
    record.gameObject->setPosition(position);

    auto& platform = record.gameObject->get<EditorGeneratorLandingSizeScript>();
    const Vec2 size = LandingPlatformSize * TileSize;
    // A reused platform may still have another size; SetSize is skipped when both sides already
    // match within the tolerance.
    if (!MathExt::AreFloatsEqual(platform.Width, size.x, sizeTolerance) ||
        !MathExt::AreFloatsEqual(platform.Height, size.y, sizeTolerance))
        platform.SetSize(size.x, size.y);
}

}  // namespace tq
