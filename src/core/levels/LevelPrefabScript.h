#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// On the root of every level: where the flight begins and where it ends. A marker that is not set is the object of
/// its name inside the level.
class LevelPrefabScript : public Component {
public:
    Ref<SceneObject> RocketPosition;
    Ref<SceneObject> LandingSite;  ///< Has a particle system and a box collider. Menu backdrops need none.

    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
