/*
 * Lends out switched-off objects from a stack and takes them back, so that they need not be
 * created anew. The stack holds only what is waiting; an object handed out is no longer tracked
 * until PushObject returns it. Pooled objects can be destroyed from elsewhere, so the operations
 * that use the stack first drop dead entries.
 */
#include "core/helpers/ObjectPool.h"

#include "core/GameController.h"
#include "objects/effects/NoiseBallFadeOutDestroyScript.h"
#include "objects/effects/SelfDestructScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::fields(Fields& f) {
    FIELDS(f, prefab, maxPoolSize, PrepareElements, DoNotPrepareElementsOnStart, parentTransformForElements);
}

void ObjectPool::start() {
    if (!DoNotPrepareElementsOnStart)
        PrepareElementsMethod();
}

SceneObject* ObjectPool::GetObject() {
    forgetDestroyed();
    if (objectStack_.empty())
        return nullptr;
    SceneObject& top = *objectStack_.back();
    objectStack_.pop_back();
    top.setActive(true);
    return &top;
}

void ObjectPool::PushObject(SceneObject& gameObj) {
    forgetDestroyed();
    // Pushed twice, it would be handed to two takers.
    if (std::ranges::find(objectStack_, Ref(gameObj)) != objectStack_.end())
        return;
    // The limit counts waiting objects only, not those handed out, so a surplus can turn up on
    // return.
    if (size() >= maxPoolSize) {
        gameObj.destroy();
        return;
    }
    objectStack_.emplace_back(gameObj);
    gameObj.setActive(false);
}

void ObjectPool::PrepareElementsMethod() {
    if (!prefab)
        return;
    SceneObject* parent = parentTransformForElements.get();
    if (!parent && GameController::instance)
        parent = game().loadedLevel.get();

    forgetDestroyed();
    // The limit also counts what is already waiting: with 6 in a pool of 8, a request for 5 makes
    // 2.
    for (int i = 0; i < PrepareElements && size() < maxPoolSize; ++i) {
        SceneObject& copy = prefab.instantiate(nullptr, [](SceneObject& made) { made.setActive(false); });
        copy.setParent(parent);
        // Scripts that end the object's life are told of this pool, so that they can hand the copy
        // back to it.
        if (auto* timedEnd = copy.find<SelfDestructScript>())
            timedEnd->objectPool = this;
        if (auto* fadeOut = copy.find<NoiseBallFadeOutDestroyScript>())
            fadeOut->objectPool = this;
        PushObject(copy);
    }
}

void ObjectPool::ClearPool() {
    forgetDestroyed();
    // The stack is emptied before the first object is destroyed, so the loop runs over a list that
    // nothing else can change. Objects handed out are not affected.
    for (const Ref<SceneObject>& pooled : std::exchange(objectStack_, {}))
        pooled->destroy();
}

int ObjectPool::size() const {
    return static_cast<int>(objectStack_.size());
}

void ObjectPool::forgetDestroyed() {
    // An object can be marked for destruction while its reference still holds, so both states are
    // tested.
    std::erase_if(objectStack_, [](const Ref<SceneObject>& pooled) { return !pooled || pooled->isBeingDestroyed(); });
}

}  // namespace tq
