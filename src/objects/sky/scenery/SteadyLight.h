#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// For the worlds without a sky: takes off the tints that the last sky has left behind.
class SteadyLight : public Component {
private:
    void onEnable() override;
};

}  // namespace tq
