#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Keeps an effect just below another object, upright however that one tumbles.
class FollowObject : public Component {
public:
    Ref<SceneObject> objectToFollow;
    bool DestroyIfFollowObjectNull = false;

    void fields(Fields& f) override;

private:
    void update() override;
};

}  // namespace tq
