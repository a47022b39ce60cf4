#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <optional>

namespace tq {

class ObjectPool;

/// Shrinks a noise ball away, stops and hides its parts, and ends it. All delays count from the end of the first.
class NoiseBallFadeOutDestroyScript : public Component {
public:
    struct DelayEntry {
        Ref<SceneObject> gameObject;
        float floatValue = 0;  ///< The delay.
        bool disabled = false;

        void fields(Fields& f);
    };

    float InitialDelay = 0;
    float BallMeshFadeOutTime = 0;
    float DestroyAfterDelay = 0;
    std::vector<DelayEntry> PSStopDelays;
    std::vector<DelayEntry> GameObjDisableDelays;
    Ref<ObjectPool> objectPool;

    /// Plays a ball from its pool again in full, with the parts that its last run stopped or hid.
    void Restart();

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
    void setSize(float share) const;

    std::optional<std::array<float, 3>> fullSize_;  ///< The material's values at the first start.
    float timeElapsed_ = 0;
};

}  // namespace tq
