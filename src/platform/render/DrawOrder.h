#pragma once

#include "platform/render/Cover.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace tq {

class Camera;

struct VisibleRenderer {
    Renderer* renderer = nullptr;
    bool solid = false;           ///< It hides what lies behind it, whatever the order.
    bool hiddenBySolids = false;  ///< Nearer solids hide it.
    bool whole = false;  ///< A solid whose unseen faces are needed too, to hide what comes later and lies behind them.
    Bounds box;
    Rect area;  ///< Holds the box, in shares of the view.
};

/// Those of the renderers that the camera sees, in the order in which they are drawn.
std::vector<VisibleRenderer> drawOrder(std::span<Renderer* const> renderers, const Camera& camera);

/// What the occluders in an order hide. A renderer's rank is its index.
Cover coverOf(std::span<const VisibleRenderer> order, const Camera& camera);

}  // namespace tq
