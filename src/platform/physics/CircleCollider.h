#pragma once

#include "platform/physics/Collider.h"

namespace tq {

/// Stays round under an uneven scale, growing with the larger factor.
class CircleCollider : public Collider {
public:
    void fields(Fields& f) override;

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    Figure figure() const override;

    float radius_ = 0.5f;
};

}  // namespace tq
