#include "platform/scene/SceneObject.h"

#include <utility>

namespace tq {

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position)
        invalidateWorld();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation)
        invalidateWorld();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale)
        invalidateWorld();
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    return point;
}

const Mat4& SceneObject::worldMatrix() const {
    if (worldStale_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldStale_ = false;
        ++worldVersion_;
    }
    return world_;
}

std::uint32_t SceneObject::transformVersion() const {
    worldMatrix();
    return worldVersion_;
}

void SceneObject::invalidateWorld() {
    if (std::exchange(worldStale_, true))
        return;
    for (SceneObject* child : children_)
        child->invalidateWorld();
}

}  // namespace tq
