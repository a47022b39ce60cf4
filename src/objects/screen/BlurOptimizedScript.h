#pragma once

#include "platform/scene/Component.h"

namespace tq {

// PENDING(render): only what the game core needs of it.
class BlurOptimizedScript : public Component {
public:
    float blurSize = 3;
};

}  // namespace tq
