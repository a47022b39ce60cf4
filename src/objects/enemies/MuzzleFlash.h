#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tq {

class SpriteRenderer;

/// Shows one of its pictures, chosen at random, for a moment.
class MuzzleFlash : public Component {
public:
    Ref<SceneObject> flashHolder;  ///< Not this component's own object, which has to stay active.
    std::vector<Sprite> flashSprites;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    float flashTime = 0.05f;

    void Activate();
    void Deactivate() const { flashHolder->setActive(false); }

    void fields(Fields& f) override;

private:
    void start() override { Deactivate(); }
};

}  // namespace tq
