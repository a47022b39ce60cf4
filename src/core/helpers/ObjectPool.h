#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tq {

/// Keeps switched-off copies of a template for reuse, last in, first out. Whoever takes one places and re-arms it.
class ObjectPool : public Component {
public:
    Template prefab;
    int maxPoolSize = 0;
    int PrepareElements = 0;
    bool DoNotPrepareElementsOnStart = false;
    Ref<SceneObject> parentTransformForElements;  ///< Without one, prepared copies go under the loaded level.

    void fields(Fields& f) override;

    /// Switched on; null when the pool is empty.
    SceneObject* GetObject();

    /// Switches the object off, or destroys it when the pool is full.
    void PushObject(SceneObject& gameObj);

    void PrepareElementsMethod();
    void ClearPool();
    int size() const;

private:
    void start() override;
    void forgetDestroyed();

    std::vector<Ref<SceneObject>> objectStack_;
};

}  // namespace tq
