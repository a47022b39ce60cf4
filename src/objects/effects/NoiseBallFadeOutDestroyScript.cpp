/*
 * Each frame this advances a clock, shrinks the ball through three numbers of its material, works
 * through two lists of delayed parts, and at last gives the object up. The `disabled` flag of a
 * list entry links the two directions: the update sets it when it carries the entry out, and
 * `Restart` clears it and undoes just those entries. Sizes are computed from the values read in
 * `start`, not from the current ones, so repeated scaling doesn't add up.
 */
#include "objects/effects/NoiseBallFadeOutDestroyScript.h"

#include "core/helpers/ObjectPool.h"
#include "objects/effects/Spawning.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

using DelayEntry = NoiseBallFadeOutDestroyScript::DelayEntry;

constexpr std::array sizeProperties{"_Radius", "_NoiseAmplitude", "_NoiseAmplitudeForRadius"};

/// True the first time that the entry's delay has passed.
bool fallsDue(DelayEntry& entry, float time) {
    // The time is tested first, so the flag stays clear until the entry is due. An entry without
    // an object is marked too, but reports false.
    return time >= entry.floatValue && !std::exchange(entry.disabled, true) && entry.gameObject;
}

/// True when the entry had been carried out.
bool rearm(DelayEntry& entry) {
    return std::exchange(entry.disabled, false) && entry.gameObject;
}

}  // namespace

REGISTER_COMPONENT(NoiseBallFadeOutDestroyScript);

void NoiseBallFadeOutDestroyScript::DelayEntry::fields(Fields& f) {
    FIELDS(f, gameObject, floatValue);
}

void NoiseBallFadeOutDestroyScript::fields(Fields& f) {
    FIELDS(f, InitialDelay, BallMeshFadeOutTime, DestroyAfterDelay, PSStopDelays, GameObjDisableDelays, objectPool);
}

void NoiseBallFadeOutDestroyScript::start() {
    const Material& material = object().get<MeshRenderer>().ownMaterial();
    // `emplace` has to create the array before the values are written through its iterator.
    std::ranges::transform(sizeProperties, fullSize_.emplace().begin(),
                           [&](const char* name) { return material.number(name); });
}

void NoiseBallFadeOutDestroyScript::Restart() {
    timeElapsed_ = 0;
    setSize(1);
    // Objects come first, so a particle system on one that was hidden plays after its object is
    // active again.
    for (DelayEntry& entry : GameObjDisableDelays)
        if (rearm(entry))
            entry.gameObject->setActive(true);
    for (DelayEntry& entry : PSStopDelays)
        if (rearm(entry))
            entry.gameObject->get<ParticleSystem>().play();
}

void NoiseBallFadeOutDestroyScript::update() {
    timeElapsed_ += Time::deltaTime();
    const float time = timeElapsed_ - InitialDelay;
    if (time < 0)
        return;
    // With a fade time of 2, a time of 0.5 gives a share of 0.75. A fade time of 0 gives 0 at once
    // and never divides.
    setSize(time < BallMeshFadeOutTime ? 1 - time / BallMeshFadeOutTime : 0);
    for (DelayEntry& entry : PSStopDelays)
        if (fallsDue(entry, time))
            entry.gameObject->get<ParticleSystem>().stop();
    for (DelayEntry& entry : GameObjDisableDelays)
        if (fallsDue(entry, time))
            entry.gameObject->setActive(false);
    // Comes last, so that entries due in this same frame are still carried out.
    if (time >= DestroyAfterDelay)
        returnOrDestroy(object(), objectPool.get());
}

void NoiseBallFadeOutDestroyScript::setSize(float share) const {
    // `Restart` may be called before `start` has read the sizes, and then there is nothing to
    // scale from.
    if (!fullSize_)
        return;
    Material& material = object().get<MeshRenderer>().ownMaterial();
    for (std::size_t i = 0; i < sizeProperties.size(); ++i)
        material.setNumber(sizeProperties[i], (*fullSize_)[i] * share);
}

}  // namespace tq
