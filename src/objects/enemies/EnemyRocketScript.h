#pragma once

#include "platform/scene/Signal.h"
#include "platform/scene/Template.h"

namespace tq {

class ObjectPool;

/// An enemy's death at its first collision. It takes the player's rocket along if it struck the engine block or a
/// leg that is still attached.
class EnemyRocketScript : public Component {
public:
    std::vector<Template> prefabsCreateOnDeath;
    Ref<ObjectPool> objectPoolMB;
    Ref<ObjectPool> explosionObjectPool;             ///< For the first death effect.
    Ref<ObjectPool> explosionSecondObjectPool;       ///< For the second.
    Ref<SceneObject> ParentForCreateOnDeathPrefabs;  ///< The loaded level when unset.
    Signal<> m_callbackOnDestroy;
    bool isDestroyed = false;

    void fields(Fields& f) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void showDeathEffects() const;
};

}  // namespace tq
