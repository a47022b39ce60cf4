/*
 * Records where the object has been as two parallel lists, positions and their times, newest
 * first, and draws them as a ribbon. Each advance first moves or adds the point at the object,
 * then trims the old end; the two lists must change together.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::fields(Fields& f) {
    RibbonRenderer::fields(f);
    FIELDS(f, time, minVertexDistance, emitting);
}

void TrailRenderer::onEnable() {
    RibbonRenderer::onEnable();
    renderSystem().trails_.push_back(this);
}

void TrailRenderer::onDisable() {
    RibbonRenderer::onDisable();
    std::erase(renderSystem().trails_, this);
    clear();
}

void TrailRenderer::clear() {
    points_.clear();
    births_.clear();
}

void TrailRenderer::advance() {
    if (emitting)
        follow(object().position(), Time::time());
    dropExpired(Time::time());
}

// The first point rides with the object, and is left behind once it is far enough from the second.
void TrailRenderer::follow(Vec3 position, float now) {
    // An object at rest does not renew its first point, so the trail runs out behind it.
    if (!points_.empty() && points_[0] == position)
        return;
    // With a minimum of 0.2 and steps of 0.15, the points go from {0} to {0.15, 0}, then {0.3, 0},
    // then {0.45, 0.3, 0}.
    if (points_.size() < 2 || glm::distance(points_[0], points_[1]) >= minVertexDistance) {
        points_.insert(points_.begin(), position);
        births_.insert(births_.begin(), now);
    } else {
        points_[0] = position;
        births_[0] = now;
    }
}

void TrailRenderer::dropExpired(float now) {
    const float oldest = now - time;
    // Looks at the last point but one, or at a single point itself: the last must stay while part
    // of its segment is young enough. With births 4.5 and 3.5 and `oldest` 4, both stay, and the
    // end then moves halfway along and counts as born at 4.
    while (!births_.empty() && births_[births_.size() - std::min<std::size_t>(births_.size(), 2)] < oldest) {
        points_.pop_back();
        births_.pop_back();
    }
    // The end slides along the last segment, so that the trail shrinks smoothly.
    if (const std::size_t count = points_.size(); count >= 2 && births_.back() < oldest) {
        const float gone = inverseLerp(births_.back(), births_[count - 2], oldest);
        points_.back() = lerpClamped(points_.back(), points_[count - 2], gone);
        births_.back() = oldest;
    }
}

Bounds TrailRenderer::worldBounds() const {
    return ribbonBounds(points_);
}

void TrailRenderer::draw(Painter& painter) {
    drawRibbon(painter, points_);
}

}  // namespace tq
