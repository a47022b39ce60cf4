/*
 * Lowers a platform's alpha frame by frame and destroys its object at the end. A touch by a leg or
 * the engine block starts the fade if no zone still has to make the platform interactable; a start
 * zone does so in any case. Both ways lead to the same routine, which beganFading keeps from being
 * started again, and which needs the starting alpha to have been recorded before it runs.
 */
#include "objects/platforms/FadingPlatformScript.h"

#include "objects/Surroundings.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/TileMesh.h"

namespace tq {
namespace {

/// A renderer below the platform, and the alpha that it had before the fade.
struct Trim {
    Ref<Renderer> renderer;
    float alpha;
};

std::vector<Trim> trimOf(const SceneObject& platform) {
    std::vector<Trim> trim;
    // The search begins at the children, so the platform's own renderer, which fades by other
    // means, is left out.
    for (const SceneObject* child : platform.children())
        for (Renderer* renderer : child->findAllInChildren<Renderer>())
            trim.push_back({renderer, renderer->color.a});
    return trim;
}

}  // namespace

REGISTER_COMPONENT(FadingPlatformScript);

void FadingPlatformScript::fields(Fields& f) {
    FIELDS(f, timeToFade, alphaWhenDissapear, triggerBecomeInteractableObjectScriptList,
           triggerStartFadingObjectScriptList, TriggerStartFadingContEnterList, TriggerStartFadingContExitList,
           setStartAlpha, overrideStartFadingAlpha);
    if (timeToFade <= 0)
        fail("{} needs a timeToFade above 0", object().path());
}

void FadingPlatformScript::start() {
    if (setStartAlpha > 0)
        showAlpha(setStartAlpha);
    waitForTriggerBecomeInteractable = !triggerBecomeInteractableObjectScriptList.empty();
    // Without a zone to wait for, touches count at once, so the starting alpha has to be known
    // now. Otherwise it is taken when the zone fires, and the override stays unseen until then.
    if (!waitForTriggerBecomeInteractable)
        setAlphaValues();
    subscribe(
        *this, [this] { TriggerBecomeInteractable(); }, triggerBecomeInteractableObjectScriptList);
    subscribe(
        *this, [this] { TriggerStartFading(); }, triggerStartFadingObjectScriptList, TriggerStartFadingContEnterList,
        TriggerStartFadingContExitList);
}

float FadingPlatformScript::shownAlpha() const {
    // The order decides for an object with several of these: tiles count as opaque before a mesh
    // or a sprite is asked. With nothing to ask, the platform counts as opaque too.
    if (object().find<TileMesh>())
        return 1;
    if (const auto* mesh = object().find<MeshRenderer>())
        return mesh->material ? mesh->material->color().a : 1;
    const auto* sprite = object().find<SpriteRenderer>();
    return sprite ? sprite->color.a : 1;
}

void FadingPlatformScript::showAlpha(float alpha) {
    currentAlpha = alpha;
    if (auto* sprite = object().find<SpriteRenderer>())
        sprite->color.a = alpha;
    if (auto* tiles = object().find<TileMesh>())
        tiles->setAlpha(alpha);
}

void FadingPlatformScript::setAlphaValues() {
    currentAlpha = shownAlpha();
    if (overrideStartFadingAlpha > 0)
        showAlpha(overrideStartFadingAlpha);
    // Recorded after the override, so that the fade starts from the alpha actually shown and still
    // takes timeToFade.
    startAlpha_ = currentAlpha;
}

void FadingPlatformScript::TriggerBecomeInteractable() {
    // Starting over in the middle of a fade would make the platform flash back.
    if (std::exchange(waitForTriggerBecomeInteractable, false) && !beganFading)
        setAlphaValues();
}

void FadingPlatformScript::TriggerStartFading() {
    if (beganFading)
        return;
    // A start zone may fire before the platform has become interactable, when no starting alpha
    // has been taken yet.
    setAlphaValues();
    startRoutine(Fade());
}

void FadingPlatformScript::onCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.otherObject().tag;
    if (!beganFading && !waitForTriggerBecomeInteractable && (tag == legTag || tag == engineBlockTag))
        startRoutine(Fade());
}

Routine FadingPlatformScript::Fade() {
    beganFading = true;
    const std::vector<Trim> trim = trimOf(object());
    // A platform that starts at or below the final alpha skips the loop and is destroyed at once.
    while (currentAlpha > alphaWhenDissapear) {
        // The rate depends on time and not on the number of frames: from 0.8 to 0.2 in 2 seconds
        // is 0.3 per second.
        showAlpha(currentAlpha - (startAlpha_ - alphaWhenDissapear) / timeToFade * Time::deltaTime());
        // showAlpha covers sprites and tiles only, so a mesh gets its alpha here.
        if (auto* mesh = object().find<MeshRenderer>()) {
            Material& material = mesh->ownMaterial();
            material.setColor(material.color().withAlpha(currentAlpha));
        }
        for (const Trim& part : trim)
            if (part.renderer)
                part.renderer->color.a = part.alpha * inverseLerp(0, startAlpha_, currentAlpha);
        co_await nextFrame();
    }
    object().destroy();
}

}  // namespace tq
