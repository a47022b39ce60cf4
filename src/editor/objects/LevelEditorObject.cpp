/*
 * Keeps the record of an object placed in an editor level together with the scene object that
 * shows it. The record holds the type, node and rotation that are saved; the scene object is made
 * from the template for the current screen and can be dropped and made again without losing them.
 */
#include "editor/objects/LevelEditorObject.h"

#include "core/ScreenType.h"
#include "levelfiles/serialization/DataSer.h"
#include "platform/scene/Fields.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

REGISTER_SAVEABLE(LevelEditorObject);

void LevelEditorGameObjectPrefabPair::fields(Fields& f) {
    FIELDS(f, prefabForGameMode, prefabForEditorMode);
}

void LevelEditorObjectTypeAndPrefabPair::fields(Fields& f) {
    FIELDS(f, levelEditorObjectType);
    // Adds the pair's fields to the same `f`, so both templates sit beside the type with no level
    // of their own.
    levelEditorGameObjectPrefabPair.fields(f);
}

void discard(const Ref<SceneObject>& object) {
    if (object) {
        object->setActive(false);
        object->destroy();
    }
}

void LevelEditorObject::SetRotation(float degrees) {
    // Stored even without a scene object, and applied when one is made.
    rotation = degrees;
    if (gameObject)
        gameObject->setAngle(degrees);
}

// Needs an existing scene object, unlike `SetRotation`.
void LevelEditorObject::SetWorldPosition(const VoxelMap& map, int mapTileWidth, int mapTileHeight) const {
    const Vec2 point =
        map.NodeCoordToLocalTransformPosition(nodePosition.x, nodePosition.y, mapTileWidth, mapTileHeight);
    gameObject->setPosition(Vec3(point, 0));
}

void LevelEditorObject::InstantiateGameObject(const EditorObjectTemplates& templates, SceneObject& parent, VoxelMap&,
                                              ScreenType screen, Vec3 scale) {
    gameObject = templateFor(templates, screen).instantiate(&parent);
    gameObject->setLocalScale(scale);
    // Gives the new object the recorded angle. Its position is left to `SetWorldPosition`.
    SetRotation(rotation);
}

void LevelEditorObject::DestroyGameObject() {
    // Empties the reference first, so a second call finds nothing to destroy.
    discard(std::exchange(gameObject, nullptr));
}

std::shared_ptr<LevelEditorObject> LevelEditorObject::Clone(const EditorObjectTemplates&, SceneObject&, VoxelMap&,
                                                            ScreenType) const {
    return nullptr;
}

void LevelEditorObject::SaveLoad() {
    // The quoted names are the keys in the saved data, so renaming one would cut it off from
    // levels saved before.
    DataSer::TransferName(objectType, "objectType");
    DataSer::TransferValue(nodePosition, "nodePosition");
    DataSer::TransferValue(rotation, "rotation");
}

const Template& LevelEditorObject::templateFor(const EditorObjectTemplates& templates, ScreenType screen) const {
    const auto pair = templates.find(objectType);
    // A type without templates fails here, and a screen other than the editor's edit and play
    // screens fails below. The result refers into `templates`, which must outlive its use.
    if (pair == templates.end())
        fail("No prefab pair for levelEditorObjectType: {}", enumName(objectType));
    if (screen == ScreenType::EditorGeneratorEditScreen)
        return pair->second.prefabForEditorMode;
    if (screen == ScreenType::EditorGeneratorPlayScreen)
        return pair->second.prefabForGameMode;
    fail("screen: {}", enumName(screen));
}

}  // namespace tq
