#pragma once

#include "levelfiles/serialization/ISaveable.h"
#include "platform/scene/Template.h"

#include <map>

namespace tq {

class Fields;
class VoxelMap;
enum class ScreenType;

/// Level files hold these by name, and the legacy form by number.
enum class LevelEditorObjectType {
    RocketGeneratorRed,
    RocketGeneratorBlue,
    RocketGeneratorGray,
    RocketGeneratorBlack,
    StartPosition,
    LandingPosition
};

constexpr int generatorColorCount = 4;

constexpr bool isGeneratorType(LevelEditorObjectType type) {
    return static_cast<unsigned>(type) < generatorColorCount;
}

struct LevelEditorGameObjectPrefabPair {
    Template prefabForGameMode;
    Template prefabForEditorMode;

    void fields(Fields& f);
};

struct LevelEditorObjectTypeAndPrefabPair {
    LevelEditorObjectType levelEditorObjectType{};
    LevelEditorGameObjectPrefabPair levelEditorGameObjectPrefabPair;

    void fields(Fields& f);
};

using EditorObjectTemplates = std::map<LevelEditorObjectType, LevelEditorGameObjectPrefabPair>;

/// The record of a start, a landing or a generator in an editor level. The map's list owns it; a tool that keeps one
/// holds a `Ref`, which empties as soon as the record is removed or the level replaced.
class LevelEditorObject : public ISaveable, public Tracked {
public:
    LevelEditorObjectType objectType{};
    Ref<SceneObject> gameObject;  ///< What shows it; not saved.
    Vec2 nodePosition;            ///< In voxels, from the centre of the map's lower left one.
    float rotation = 0;

    LevelEditorObject() = default;
    explicit LevelEditorObject(LevelEditorObjectType type, Vec2 node = {}) : objectType(type), nodePosition(node) {}

    bool IsRocketGenerator() const { return isGeneratorType(objectType); }
    bool IsStartPosition() const { return objectType == LevelEditorObjectType::StartPosition; }
    bool IsLandingPosition() const { return objectType == LevelEditorObjectType::LandingPosition; }
    bool CanBeRotated() const { return IsRocketGenerator() || IsStartPosition(); }

    /// Whether it has a generation place with a rotation of its own.
    bool CanBeRotated2() const { return IsRocketGenerator(); }

    void SetRotation(float degrees);
    float GetRotation() const { return rotation; }

    /// Moves the scene object to the record's node.
    void SetWorldPosition(const VoxelMap& map, int mapTileWidth, int mapTileHeight) const;

    virtual void InstantiateGameObject(const EditorObjectTemplates& templates, SceneObject& parent, VoxelMap& map,
                                       ScreenType screen, Vec3 scale);
    void DestroyGameObject();

    /// A copy with a scene object, not yet in any list; null for a start or a landing.
    virtual std::shared_ptr<LevelEditorObject> Clone(const EditorObjectTemplates& templates, SceneObject& parent,
                                                     VoxelMap& map, ScreenType screen) const;

    void SaveLoad() override;

protected:
    const Template& templateFor(const EditorObjectTemplates& templates, ScreenType screen) const;
};

/// Destroys an object, if there is one, and takes it out of the physics and the picture at once.
void discard(const Ref<SceneObject>& object);

using LevelEditorObjectList = std::vector<std::shared_ptr<LevelEditorObject>>;

}  // namespace tq
