#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Bobs its object smoothly between where it started and `m_Height` above that.
class BounceTransform : public Component {
public:
    float m_Height = 1;
    float m_Speed = 1;  ///< Half bobs per second.

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    Vec3 initialPosition_;
};

}  // namespace tq
