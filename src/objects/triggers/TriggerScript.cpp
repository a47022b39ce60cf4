/*
 * Fires a zone once, on the first rocket part that enters, and shows a burst if the zone is
 * visible. The entry handler raises the flag, asks for the object's removal, tells the subscribers
 * and only then makes the burst, whose template depends on the zone's tag and on whether its tiles
 * are 3D.
 */
#include "objects/triggers/TriggerScript.h"

#include "core/GameController.h"
#include "menus/music/MusicManager.h"
#include "objects/Surroundings.h"
#include "objects/triggers/TriggerExplosionScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/TileMesh.h"

namespace tq {
namespace {

/// Empty for a zone that lacks its tag or its tiles.
Template burstTemplateFor(const SceneObject& zone) {
    const auto* tiles = zone.find<TileMesh>();
    const auto* game = GameController::instance.get();
    if (!tiles || !game)
        return {};
    if (zone.tag == "triggerGood")
        return tiles->Make3D ? game->triggerExplosionGood3DPrefab : game->triggerExplosionGoodPrefab;
    if (zone.tag == "triggerEvil")
        return tiles->Make3D ? game->triggerExplosionEvil3DPrefab : game->triggerExplosionEvilPrefab;
    return {};
}

}  // namespace

REGISTER_COMPONENT(TriggerScript);

void TriggerScript::fields(Fields& f) {
    FIELDS(f, isVisible);
}

void TriggerScript::awake() {
    // Set in both directions, so whatever state the renderer had before is overridden.
    if (auto* sprite = object().find<SpriteRenderer>())
        sprite->setEnabled(isVisible);
    if (auto* mesh = object().find<MeshRenderer>())
        mesh->setEnabled(isVisible);
}

void TriggerScript::onTriggerEnter(Collider& other) {
    if (fired_ || !isRocketPartTag(other.object().tag))
        return;
    // Raised before the signal goes out, so further parts that enter, or an entry caused by a
    // handler, cannot fire the zone again.
    fired_ = true;
    object().destroy();
    m_callbackOnTrigger.emit();
    if (isVisible)
        burst();
}

void TriggerScript::burst() const {
    // An empty template leaves out the particles alone; the sound below still plays.
    if (const Template effect = burstTemplateFor(object()))
        effect.instantiate(object().position(), object().rotation())
            .get<TriggerExplosionScript>()
            .cover(object().localScale());
    if (MusicManager::instance && MusicManager::instance->audioTrigger)
        MusicManager::instance->audioTrigger->play();
}

}  // namespace tq
