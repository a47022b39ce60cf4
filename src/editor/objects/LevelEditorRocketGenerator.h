#pragma once

#include "editor/objects/LevelEditorObject.h"
#include "objects/enemies/FollowRocketScript.h"

namespace tq {

class RocketGeneratorScript;

/// What a player or the cave generator can tune in a generator of enemy rockets.
struct RocketGeneratorSettings {
    /// The stored form of "no limit", for the number of rockets and the activation distance.
    static constexpr int unlimited = 9999999;

    float generationTime = 0;  ///< Seconds for each rocket.
    int overallRocketLimit = 0;
    float initialProgress = 0;  ///< 0..1 of the first rocket.
    FollowRocketScript::MoveMode moveMode{};
    float moveForce = 0;
    float moveSpeed = 0;
    float rotationSpeed = 0;
    float activationDistance = 0;  ///< World units.

    bool operator==(const RocketGeneratorSettings&) const = default;
};

/// The record of a generator of enemy rockets, in one of four colours.
class LevelEditorRocketGenerator : public LevelEditorObject, public RocketGeneratorSettings {
public:
    float rotationOfGenerationPlaceTransform = 0;
    Ref<SceneObject> RocketGameObject;  ///< A still rocket at the generation place, on the edit screen.

    LevelEditorRocketGenerator() = default;

    /// Throws for a type that is no generator.
    LevelEditorRocketGenerator(LevelEditorObjectType type, const RocketGeneratorSettings& settings, Vec2 node,
                               float degrees = 0, float generationPlaceDegrees = 0);

    float InitialProgress() const { return initialProgress; }

    /// Also redraws the progress bar.
    void SetInitialProgress(float progress);

    void SetGenerationPlaceRotation(float degrees);
    float GetGenerationPlaceRotation() const { return rotationOfGenerationPlaceTransform; }

    /// Hands the settings to the scene object, which must exist.
    void SetRocketGeneratorsParameters() const;

    /// The settings in one line, in the player's language.
    std::string ToString() const;

    void InstantiateGameObject(const EditorObjectTemplates& templates, SceneObject& parent, VoxelMap& map,
                               ScreenType screen, Vec3 scale) override;
    std::shared_ptr<LevelEditorObject> Clone(const EditorObjectTemplates& templates, SceneObject& parent, VoxelMap& map,
                                             ScreenType screen) const override;
    void SaveLoad() override;

private:
    void createPreviewRocket(const RocketGeneratorScript& generator);
    void setUpActivationZone(RocketGeneratorScript& generator) const;
};

}  // namespace tq
