/*
 * Reads the corners of an object's first collider according to its actual type.
 */
#include "terrain/builders/outline/ColliderOutline.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "terrain/builders/outline/Outlines.h"

namespace tq {

Outline colliderOutline(const SceneObject& object) {
    const Collider* collider = object.find<Collider>();
    // The cast of a null pointer gives null, so an object without a collider falls through to the
    // empty outline.
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(collider))
        return polygon->points();
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider))
        return rectangleOutline(box->size(), box->offset());
    return {};
}

}  // namespace tq
