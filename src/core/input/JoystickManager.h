#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// A diagnostic: put it into a scene to see, in a toast, which gamepad buttons and axes are in use.
class JoystickManager : public Component {
private:
    void update() override;
};

}  // namespace tq
