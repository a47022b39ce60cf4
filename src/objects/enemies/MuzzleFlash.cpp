/*
 * Switches a holder object on with one randomly drawn sprite, and off again once flashTime has
 * passed.
 */
#include "objects/enemies/MuzzleFlash.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(MuzzleFlash);

void MuzzleFlash::fields(Fields& f) {
    FIELDS(f, flashHolder, flashSprites, spriteRenderers, flashTime);
    if (!flashHolder || flashSprites.empty())
        fail("{} needs a flashHolder and at least one of flashSprites", object().path());
}

void MuzzleFlash::Activate() {
    flashHolder->setActive(true);
    const int choice = effectsRandom().Next(0, static_cast<int>(flashSprites.size()));
    // The index is drawn once, outside the loop, so that all the renderers show the same picture.
    for (const auto& renderer : spriteRenderers)
        renderer->sprite = flashSprites.at(static_cast<std::size_t>(choice));
    callAfter(flashTime, [this] { Deactivate(); });
}

}  // namespace tq
