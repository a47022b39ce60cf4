#pragma once

#include "platform/render/Renderer.h"

#include <vector>

namespace tq {

class Camera;

struct VisibleRenderer {
    Renderer* renderer = nullptr;
    bool solid = false;           ///< It hides what lies behind it, whatever the order.
    bool hiddenBySolids = false;  ///< Nearer solids hide it.
};

/// Those of the renderers that the camera sees, in the order in which they are drawn.
std::vector<VisibleRenderer> drawOrder(std::span<Renderer* const> renderers, const Camera& camera);

}  // namespace tq
