#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace tq {

/// Turns its object to face the way in which it has lately been moving.
class LookAtMovingDirectionScript : public Component {
public:
    Ref<SceneObject> ForwardDirectionObject;  ///< Marks the model's forward side.
    Vec3 upDirection{0, 1, 0};
    bool IgnoreXPosChange = false;
    bool IgnoreYPosChange = false;
    bool IgnoreZPosChange = false;
    float TimeForFullRotation = 1;

    void fields(Fields& f) override;

private:
    void start() override;
    void fixedUpdate() override;

    Quat forwardCorrection_;
    Vec3 prevPos_;
    std::array<Vec3, 5> recentMoves_{};
    std::size_t newestMove_ = 0;
};

}  // namespace tq
