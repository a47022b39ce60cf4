#pragma once

#include "platform/base/Math.h"

namespace tq {

/// The upright box around all that is solid in the level in play.
Rect levelBounds();

/// Holds the camera on a point, until the game sends it elsewhere.
void holdCameraOn(Vec2 point, float halfHeight);

/// Holds the camera where it shows the whole level in play, and the room above it where props stand.
void showWholeLevel();

}  // namespace tq
