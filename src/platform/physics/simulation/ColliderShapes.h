#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/Shapes.h"

#include <optional>

namespace tq {

/// A collider's geometry, worked out again only when its shape or its object's transform has changed.
class ColliderShapes {
public:
    explicit ColliderShapes(const Collider& collider) : collider_(collider) {}

    /// For a body that has the position and rotation of `frame`, which is the collider's object or one above it.
    /// Nothing when they are the same as at the last call.
    std::optional<std::vector<SolidShape>> changedWithin(const SceneObject& frame);

    /// Lets the next `changedWithin` give shapes in any case.
    void forgetFrame() { framed_.reset(); }

    const std::vector<SolidShape>& inWorld();
    Rect worldBounds();

private:
    struct Version {
        unsigned shape = 0;
        std::uint32_t transform = 0;

        bool operator==(const Version&) const = default;
    };

    Version version() const { return {collider_.shapeVersion_, collider_.object().transformVersion()}; }
    const Figure& figure();

    const Collider& collider_;
    std::optional<Version> framed_;
    Placement framedPlacement_;
    std::optional<unsigned> figureVersion_;
    Figure figure_;
    std::optional<Version> worldVersion_;
    std::vector<SolidShape> worldShapes_;
    Rect worldBounds_;
};

}  // namespace tq
