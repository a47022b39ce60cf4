#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace tq {

/// A line without thickness that is solid from both sides. It is a loop when its last point repeats the first.
class EdgeCollider : public Collider {
public:
    void fields(Fields& f) override;

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    Figure figure() const override;

    std::vector<Vec2> points_;
};

}  // namespace tq
