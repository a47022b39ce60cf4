/*
 * Finds the nearest box that a ray hits, without the physics world. Boxes enter a shared list when
 * enabled and leave it when disabled, and `pickNearestBox` tests every box in that list.
 */
#include "platform/physics/PickBox.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {

namespace {

struct EnabledBoxes : Service {
    std::vector<PickBox*> boxes;
};

/// In lengths of `direction`.
std::optional<float> distanceAlongRay(const PickBox& box, Vec3 origin, Vec3 direction) {
    // Scale is left in the box, so that a scale of 0 gives a flat one.
    const Quat turnBack = glm::conjugate(box.object().rotation());
    const Vec3 half = glm::abs(box.size * box.object().worldScale()) / 2.f;
    const Vec3 from = turnBack * (origin - box.object().toWorld(box.center));
    const Vec3 along = turnBack * direction;

    // Starting at 0 leaves out boxes behind the origin; a ray that starts inside a box hits it at
    // 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces cannot be divided by its direction; it either runs
        // between them or misses.
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        // The sign makes `-side` the face that is met first. With a half size of 1, a start at -3
        // and a direction of 2, the ray enters at 1 and leaves at 2.
        const float side = signOf(along[axis]) * half[axis];
        enter = std::max(enter, (-side - from[axis]) / along[axis]);
        leave = std::min(leave, (side - from[axis]) / along[axis]);
    }
    // Equal values count as a hit, or a flat box could not be hit from the front.
    return enter <= leave && isFinite(from) && isFinite(along) ? std::optional(enter) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PickBox);

void PickBox::fields(Fields& f) {
    FIELDS(f, center, size);
}

void PickBox::onEnable() {
    service<EnabledBoxes>().boxes.push_back(this);
}

void PickBox::onDisable() {
    std::erase(service<EnabledBoxes>().boxes, this);
}

std::optional<PickHit> pickNearestBox(Vec3 origin, Vec3 direction) {
    std::optional<PickHit> hit;
    float nearest = std::numeric_limits<float>::max();
    for (PickBox* box : service<EnabledBoxes>().boxes) {
        if (const auto distance = distanceAlongRay(*box, origin, direction); distance && *distance < nearest) {
            nearest = *distance;
            hit = PickHit{box, origin + direction * nearest};
        }
    }
    return hit;
}

}  // namespace tq
