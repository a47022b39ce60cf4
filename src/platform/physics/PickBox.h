#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace tq {

/// A 3D box in its object's coordinates that rays can hit. It takes no part in the simulation.
class PickBox : public Component {
public:
    Vec3 center;
    Vec3 size{1};  ///< May be 0 along an axis.

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
};

struct PickHit {
    PickBox* box = nullptr;
    Vec3 point;  ///< In the world.
};

/// The nearest enabled box along a ray.
std::optional<PickHit> pickNearestBox(Vec3 origin, Vec3 direction);

}  // namespace tq
