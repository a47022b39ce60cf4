#pragma once

#include "platform/geometry/Polygon.h"

namespace tq {

class SceneObject;

/// The corners of an object's first collider, in its own frame. Empty unless that is a polygon or a box.
Outline colliderOutline(const SceneObject& object);

}  // namespace tq
