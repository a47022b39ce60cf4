/*
 * Turns the stored record of a generator into a scene object and keeps the two in step. The
 * record's fields are what gets saved; the setters write a field first and then pass it to the
 * scene object, if there is one. InstantiateGameObject builds the object through the base class,
 * prepares its script and ends in SetRocketGeneratorsParameters, which hands over the tuning
 * values with their limits translated. The screen type decides whether the generator works or
 * stands still with a preview rocket.
 */
#include "editor/objects/LevelEditorRocketGenerator.h"

#include "core/L.h"
#include "core/ScreenType.h"
#include "core/helpers/StringExtensions.h"
#include "levelfiles/serialization/DataSer.h"
#include "menus/hud/ScreenEdgeIndicatorScript.h"
#include "objects/enemies/RocketGeneratorScript.h"
#include "objects/triggers/TriggerContinuousScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/text/Culture.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// From where a limit or a distance counts as none: in play, and in the summary.
constexpr int actsUnlimited = 1000000;
// Lower than the limit above, so 500000 rockets read as "∞" in the summary while play still counts
// them.
constexpr int readsUnlimited = 100000;

/// A file may hold 0, or no time at all.
constexpr float leastGenerationTime = 0.05f;

std::string labelled(const std::string& label, const std::string& value) {
    return L::labelled(StringExtensions::FirstLetterToUpper(label), value);
}

}  // namespace

REGISTER_SAVEABLE(LevelEditorRocketGenerator);

LevelEditorRocketGenerator::LevelEditorRocketGenerator(LevelEditorObjectType type,
                                                       const RocketGeneratorSettings& settings, Vec2 node,
                                                       float degrees, float generationPlaceDegrees)
    : LevelEditorObject(type, node), RocketGeneratorSettings(settings),
      rotationOfGenerationPlaceTransform(generationPlaceDegrees) {
    if (!IsRocketGenerator())
        fail("objectType: {}", enumName(type));
    rotation = degrees;
}

// The field keeps the value as given. Without a scene object it waits there until
// InstantiateGameObject clamps it to 0..1 and passes it on.
void LevelEditorRocketGenerator::SetInitialProgress(float progress) {
    initialProgress = progress;
    if (gameObject)
        gameObject->get<RocketGeneratorScript>().SetInitialProgressInLeveleEditor(progress);
}

void LevelEditorRocketGenerator::SetGenerationPlaceRotation(float degrees) {
    rotationOfGenerationPlaceTransform = degrees;
    if (gameObject)
        gameObject->get<RocketGeneratorScript>().GenerationPlaceTransform->setAngle(degrees);
    // The preview took its rotation from the generation place once, when it was created, and is a
    // child of the generator rather than of that place, so it has to be turned separately.
    if (RocketGameObject)
        RocketGameObject->setLocalAngle(degrees);
}

void LevelEditorRocketGenerator::InstantiateGameObject(const EditorObjectTemplates& templates, SceneObject& parent,
                                                       VoxelMap& map, ScreenType screen, Vec3 scale) {
    // Must come first: the base call supplies the gameObject that everything below works on.
    LevelEditorObject::InstantiateGameObject(templates, parent, map, screen, scale);

    auto& generator = gameObject->get<RocketGeneratorScript>();
    generator.InitialProgress = clamp01(initialProgress);
    generator.Init();
    // The script runs on the play screen alone; elsewhere the generator is only shown.
    generator.setEnabled(screen == ScreenType::EditorGeneratorPlayScreen);
    // Rockets and explosions go under the map's container and not under the generator, and
    // VoxelMap::destroyEnemies empties that container.
    generator.parentTransformForGeneratedObjects = map.RocketsEffectContainerTransform;
    generator.ParentForRocketExplosionObjects = map.RocketsEffectContainerTransform;
    generator.GenerationPlaceTransform->setLocalAngle(rotationOfGenerationPlaceTransform);

    if (screen == ScreenType::EditorGeneratorEditScreen) {
        gameObject->add<BoxCollider>();
        // Needs the generation place already turned, as the preview copies its position and
        // rotation.
        createPreviewRocket(generator);
    }
    SetRocketGeneratorsParameters();
}

void LevelEditorRocketGenerator::createPreviewRocket(const RocketGeneratorScript& generator) {
    RocketGameObject = generator.EnemyRocketPrefab.instantiate(gameObject.get(), [&](SceneObject& rocket) {
        // Cancels the scale inherited from the generator: a prefab of scale 1 under a generator of
        // world scale 2 gets the local scale 0.5 and so keeps its own size.
        rocket.setLocalScale(rocket.localScale() / gameObject->worldScale());
        rocket.setPosition(generator.GenerationPlaceTransform->position());
        rocket.setLocalRotation(generator.GenerationPlaceTransform->localRotation());
        rocket.get<FollowRocketScript>().setEnabled(false);
        // Together with the disabled follow script and colliders this leaves only the look of a
        // rocket, which neither flies nor hits anything.
        rocket.get<RigidBody>().simulated = false;
        if (auto* trail = rocket.findInChildren<TrailRenderer>(Include::Inactive))
            trail->setEnabled(false);
        for (Collider* collider : rocket.findAllInChildren<Collider>(Include::Inactive))
            collider->setEnabled(false);
        // A rocket that stands still marks nothing at the border of the screen.
        if (auto* mark = rocket.findInChildren<ScreenEdgeIndicatorScript>(Include::Inactive))
            mark->object().setActive(false);
    });
}

void LevelEditorRocketGenerator::SetRocketGeneratorsParameters() const {
    if (!gameObject)
        fail("gameObject == null");
    auto& generator = gameObject->get<RocketGeneratorScript>();
    // A stored 0 becomes 0.05 seconds.
    generator.GenerationTime = std::max(generationTime, leastGenerationTime);
    // The script takes 0 for "no limit": a stored 50 stays 50, and the stored 9999999 becomes 0. A
    // stored 0 is handed on as 0 too.
    generator.OverallRocketLimit = overallRocketLimit < actsUnlimited ? overallRocketLimit : 0;
    generator.MoveModeFR = moveMode;
    generator.SpeedFR = moveSpeed;
    generator.ForceFR = moveForce;
    generator.RotateSpeedFR = rotationSpeed;
    generator.SetMoveModeFR = generator.SetSpeedFR = generator.SetForceFR = generator.SetRotateSpeedFR = true;
    setUpActivationZone(generator);
}

void LevelEditorRocketGenerator::setUpActivationZone(RocketGeneratorScript& generator) const {
    const auto* zone = gameObject->findInChildren<TriggerContinuousScript>();
    // The comparison is strict, so exactly 1000000 still counts as a distance, unlike the rocket
    // limit above.
    if (activationDistance > actsUnlimited) {
        // With no distance the generator must not depend on the zone, so its enter and exit lists
        // are emptied and the zone itself is switched off.
        generator.ActivateTrigContEnterList.clear();
        generator.DeactivateTrigContExitList.clear();
        if (zone)
            zone->object().setActive(false);
    } else if (zone) {
        // The radius is measured in the generator's own scale: a distance of 30 at scale 3 gives a
        // radius of 10. Only x is read, so the scale should be the same in x and y.
        zone->object().get<CircleCollider>().setRadius(activationDistance / gameObject->localScale().x);
    }
}

// The copy gets a scene object and a preview of its own; only settings, node and angles are
// carried over. The source must have its scene object, because the scale is read from it.
std::shared_ptr<LevelEditorObject> LevelEditorRocketGenerator::Clone(const EditorObjectTemplates& templates,
                                                                     SceneObject& parent, VoxelMap& map,
                                                                     ScreenType screen) const {
    auto copy = std::make_shared<LevelEditorRocketGenerator>(objectType, *this, nodePosition, rotation,
                                                             rotationOfGenerationPlaceTransform);
    copy->InstantiateGameObject(templates, parent, map, screen, gameObject->localScale());
    return copy;
}

// The strings are the keys under which values are stored, so a renamed field has to keep its old
// string for existing levels to load.
void LevelEditorRocketGenerator::SaveLoad() {
    LevelEditorObject::SaveLoad();
    DataSer::TransferValue(generationTime, "generationTime");
    DataSer::TransferValue(overallRocketLimit, "overallRocketLimit");
    DataSer::TransferName(moveMode, "moveMode");
    DataSer::TransferValue(moveForce, "moveForce");
    DataSer::TransferValue(moveSpeed, "moveSpeed");
    DataSer::TransferValue(rotationSpeed, "rotationSpeed");
    DataSer::TransferValue(activationDistance, "activationDistance");
    DataSer::TransferValue(initialProgress, "initialProgress");
    DataSer::TransferValue(rotationOfGenerationPlaceTransform, "rotationOfGenerationPlaceTransform");
}

std::string LevelEditorRocketGenerator::ToString() const {
    using culture::fixed;
    // Only the value that the move mode uses is listed, speed or force, though the record holds
    // both.
    const bool bySpeed = moveMode == FollowRocketScript::MoveMode::Speed;
    return fmt::format(
        "{}, {}, {}, {}, {}, {}", labelled(L::generationTime, L::format(L::inSeconds, fixed(generationTime, 1))),
        labelled(L::initialProgress, culture::percent(std::nearbyint(initialProgress * 100))),
        labelled(L::overallRocketLimit, overallRocketLimit < readsUnlimited ? std::to_string(overallRocketLimit) : "∞"),
        bySpeed ? labelled(L::moveSpeed, fixed(moveSpeed, 1)) : labelled(L::moveForce, fixed(moveForce, 0)),
        labelled(L::rotationSpeed, fixed(rotationSpeed, 1)),
        labelled(L::activationDistance, activationDistance < readsUnlimited ? fixed(activationDistance, 1) : "∞"));
}

}  // namespace tq
