#pragma once

#include "platform/physics/Collider.h"

namespace tq {

/// A rectangle centred on the offset.
class BoxCollider : public Collider {
public:
    void fields(Fields& f) override;

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    Figure figure() const override;

    Vec2 size_{1};
};

}  // namespace tq
