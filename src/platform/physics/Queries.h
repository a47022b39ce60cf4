#pragma once

#include "platform/scene/FieldText.h"

#include <functional>
#include <optional>
#include <vector>

// Questions about the enabled colliders, where their objects are right now. They need no physics step, and asking
// never changes the simulation. Lists are in the order in which the colliders were enabled.

namespace tq {

class Collider;

struct QueryFilter {
    LayerMask layers = LayerMask::all();
    bool triggers = true;
    std::function<bool(const Collider&)> accept;  ///< Optional.
};

struct ColliderHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;  ///< Out of the collider; zero for a point inside it.
    float distance = 0;
};

std::vector<Collider*> overlapPoint(Vec2 point, const QueryFilter& filter = {});

/// The box is upright.
std::vector<Collider*> overlapBox(Vec2 center, Vec2 size, const QueryFilter& filter = {});

/// The first surface on the way. A ray that starts inside a collider may hit it anywhere, or not at all.
std::optional<ColliderHit> raycast(Vec2 from, Vec2 to, const QueryFilter& filter = {});

/// The nearest point of any collider within `reach`.
std::optional<ColliderHit> nearestSurface(Vec2 point, float reach, const QueryFilter& filter = {});

}  // namespace tq
