/*
 * Switches children, components or particle systems on and off, either as the act of a delayed
 * switch or once after a plain delay. The two classes that work on components share a helper that
 * passes over renderers and rigid bodies, and one of them can then switch the renderers
 * separately.
 */
#include "objects/triggers/Switchers.h"

#include "objects/effects/ParticleSystemExtension.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

void switchComponents(const SceneObject& object, bool on) {
    // Particle systems count as renderers here, so they are passed over as well.
    for (Component* component : object.findAll<Component>())
        if (!dynamic_cast<Renderer*>(component) && !dynamic_cast<RigidBody*>(component))
            component->setEnabled(on);
}

}  // namespace

REGISTER_COMPONENT(SetActiveOnTriggerScript);
REGISTER_COMPONENT(SetComponentsActiveOnTriggerScript);
REGISTER_COMPONENT(SetPSActiveOnTriggerScript);
REGISTER_COMPONENT(SetComponentsActiveAfterDelay);

void SetActiveOnTriggerScript::act(bool on) {
    // Goes through a copy, because switching a child may run code that adds or removes children,
    // which would upset a loop over the live list.
    for (SceneObject* child : std::vector(object().children()))
        child->setActive(on);
}

void SetComponentsActiveOnTriggerScript::fields(Fields& f) {
    DelayedSwitch::fields(f);
    FIELDS(f, ActivateRenderers, PlayParticleSystem);
}

void SetComponentsActiveOnTriggerScript::act(bool on) {
    switchComponents(object(), on);
    // The helper has left the renderers alone. Particle systems are skipped again, as they have a
    // setting of their own below.
    if (ActivateRenderers)
        for (Renderer* renderer : object().findAll<Renderer>())
            if (!dynamic_cast<ParticleSystem*>(renderer))
                renderer->setEnabled(on);
    if (PlayParticleSystem)
        object().get<ParticleSystem>().play();
}

void SetPSActiveOnTriggerScript::fields(Fields& f) {
    DelayedSwitch::fields(f);
    FIELDS(f, psList);
}

void SetPSActiveOnTriggerScript::act(bool on) {
    ParticleSystemExtension::setAllPlaying(psList, on);
}

void SetComponentsActiveAfterDelay::fields(Fields& f) {
    FIELDS(f, delay, SetActive);
}

void SetComponentsActiveAfterDelay::start() {
    startRoutine(switchAfterDelay());
}

Routine SetComponentsActiveAfterDelay::switchAfterDelay() {
    co_await countDown(delay);
    // The helper does not exclude its caller, so with SetActive false this component is disabled
    // along with the others.
    switchComponents(object(), SetActive);
}

}  // namespace tq
