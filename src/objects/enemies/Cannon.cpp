/*
 * Fires on physics steps by comparing game time with the time of the next shot, which `start` sets
 * first and each shot then moves on. A shot creates a projectile as a child of the cannon, adapts
 * its look to the chapter, and sends it off with flash and sound.
 */
#include "objects/enemies/Cannon.h"

#include "core/GameController.h"
#include "objects/effects/Spawning.h"
#include "objects/enemies/MuzzleFlash.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr PitchRange shotPitch{0.9f, 1.1f};

/// Without it, the rounding of game time would decide whether an interval of whole steps takes one step more.
constexpr float clockTolerance = 0.002f;

/// The first chapter's projectiles darken at night, like its platforms.
void matchFirstChapter(const SceneObject& projectile) {
    // Without a sprite, a game or any level packs the projectile keeps its look. The list must be
    // known not to be empty before its front is read.
    const auto* game = GameController::instance.get();
    auto* sprite = projectile.find<SpriteRenderer>();
    if (!sprite || !game || game->levelPacksList.empty() || game->currentLevelPackId != game->levelPacksList.front().id)
        return;
    sprite->material = game->PlatformAmbientImitationMaterial;
    sprite->color = Color::white();
}

}  // namespace

REGISTER_COMPONENT(Cannon);

void Cannon::fields(Fields& f) {
    FIELDS(f, projectileSpawn, projectilePrefab, timeBetweenShots, muzzleVelocity, muzzleFlash, delay);
    if (!projectileSpawn || !projectilePrefab)
        fail("{} needs a projectileSpawn and a projectilePrefab", object().path());
}

void Cannon::start() {
    nextShotTime_ = Time::time() + delay;
}

void Cannon::fixedUpdate() {
    // Even with a delay of 0, the first shot waits for a step later than the time of `start`.
    if (Time::time() <= nextShotTime_)
        return;
    // With steps of 0.02 s, a shot at 10 and an interval of 0.5 give 10.498, so the step at 10.5
    // fires even if its time is rounded down a little. Counting from the present time means that a
    // late shot is not followed by a hurried one.
    nextShotTime_ = Time::time() + timeBetweenShots - clockTolerance;
    fire();
}

void Cannon::fire() const {
    SceneObject& projectile =
        projectilePrefab.instantiate(projectileSpawn->position(), projectileSpawn->rotation(), &object());
    matchFirstChapter(projectile);
    projectile.get<RigidBody>().velocity = Vec2(projectile.up()) * muzzleVelocity;
    if (muzzleFlash)
        muzzleFlash->Activate();
    playAtRandomPitch(object(), shotPitch);
}

}  // namespace tq
