#pragma once

#include "core/GameController.h"

namespace tq {

/// False while the blur is on: the sky and whatever drifts in it then stand still.
inline bool backdropIsRunning() {
    return !GameController::instance || game().updateBackground;
}

}  // namespace tq
