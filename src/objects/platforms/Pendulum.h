#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RigidBody;

/// Keeps a hinged body swinging: a swing that leaves the angle 0 too slowly is brought up to speed.
class Pendulum : public Component {
public:
    float leftPushRange = 0;      ///< Degrees clockwise of 0.
    float rightPushRange = 0;     ///< Degrees counter-clockwise of 0.
    float velocityThreshold = 0;  ///< Degrees per second; the body also starts with it.

    void Push() const;

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override { Push(); }

    Ref<RigidBody> body_;
};

}  // namespace tq
