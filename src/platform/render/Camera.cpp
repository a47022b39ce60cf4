/*
 * Converts between world space, clip space and screen pixels, and enters the camera in the render
 * system's list while it is enabled. The projection, the screen conversions and the visible
 * rectangle all take their scale from `halfExtent`, so they agree with each other. Pose, settings
 * and pixel size are read anew in each call, so a change counts at once.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tq {
namespace {

/// Keeps the projection finite whatever the size is set to.
constexpr float smallestExtent = 1e-4f;

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::fields(Fields& f) {
    FIELDS(f, orthographic, orthographicSize, fieldOfView, nearClip, farClip, clears, backgroundColor, cullingMask,
           depth, allowAntialiasing);
    // Judges the values as the visit above leaves them. Equal planes are refused too, since the
    // projection divides by their distance.
    if (nearClip <= 0 || farClip <= nearClip)
        fail("nearClip must lie between 0 and farClip");
}

void Camera::onEnable() {
    renderSystem().cameras_.push_back(this);
}

void Camera::onDisable() {
    std::erase(renderSystem().cameras_, this);
    // Forgets the last picture, so that a camera enabled again does not pass for unchanged.
    drawn_ = 0;
}

Camera* Camera::main() {
    for (Camera* camera : renderSystem().cameras())
        if (camera->object().tag == "MainCamera")
            return camera;
    return nullptr;
}

void Camera::copyFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    clears = other.clears;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
    allowAntialiasing = other.allowAntialiasing;
    targetTexture = other.targetTexture;
}

IVec2 Camera::pixelSize() const {
    // At least one pixel each way, so that `aspect` and `screenPointToRay` never divide by a
    // display size of zero.
    return targetTexture ? targetTexture->size() : glm::max(display().renderSize(), 1);
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Vec2 Camera::halfExtent(float distance) const {
    // Perspective grows with distance: 60 degrees at distance 10 give 10 * tan(30°), about 5.77.
    // Behind the camera this is negative, and the minimum below takes over.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * degToRad / 2);
    return Vec2(aspect(), 1) * std::max(halfHeight, smallestExtent);
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = halfExtent(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The inverse of the pose: the world is moved by the negative position first, then turned
    // back. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
    return {(Vec2(seen) / halfExtent(seen.z) + 1.f) * 0.5f * Vec2(pixelSize()), seen.z};
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    // Undoes `worldToScreen` for a point at the near plane, where the ray starts. In perspective
    // the same vector, seen from the eye, is also its direction.
    const Vec3 onNearPlane((screenPoint / Vec2(pixelSize()) * 2.f - 1.f) * halfExtent(nearClip), nearClip);
    const Quat turn = object().rotation();
    return {object().position() + turn * onNearPlane, turn * (orthographic ? Vec3(0, 0, 1) : normalized(onNearPlane))};
}

Rect Camera::visibleRect(float worldZ) const {
    const Vec3 eye = object().position();
    const Vec2 half = halfExtent(worldZ - eye.z);
    return {Vec2(eye) - half, Vec2(eye) + half};
}

}  // namespace tq
