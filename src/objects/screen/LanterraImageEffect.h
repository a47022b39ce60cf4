#pragma once

#include "platform/scene/Component.h"

namespace tq {

// PENDING(render): only what the game core needs of it.
class LanterraImageEffect : public Component {};

}  // namespace tq
