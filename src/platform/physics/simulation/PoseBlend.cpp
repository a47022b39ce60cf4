/*
 * Holds position, rotation and scale each as the values of the last two steps and the value last
 * seen or written on the object. An object that differs from the latter was changed from outside,
 * and that channel then drops its blend and starts from the new value. `beginStep` and `endStep`
 * enclose the simulation's own motion, while `show` and `restore` switch between blended and exact
 * pose.
 */
#include "platform/physics/simulation/PoseBlend.h"

namespace tq {

template <class T>
bool PoseBlend::Channel<T>::adoptIfChanged(T present) {
    if (present == shown)
        return false;
    *this = Channel(present);
    return true;
}

PoseBlend::PoseBlend(SceneObject& object)
    : object_(object), position_(object.localPosition()), rotation_(object.localRotation()),
      scale_(object.localScale()) {}

void PoseBlend::adoptChanges() {
    // The flag gathers changes over all frames until `beginStep` hands it over. Scaling does not
    // count as placing.
    placedByGame_ |= position_.adoptIfChanged(object_.localPosition());
    placedByGame_ |= rotation_.adoptIfChanged(object_.localRotation());
    scale_.adoptIfChanged(object_.localScale());
}

bool PoseBlend::beginStep() {
    // There is no order for scaling: a scale that a script sets in the step is part of the step's motion.
    scale_.from = scale_.to;
    // Setting `shown` before `adoptChanges` hides the new scale from it; otherwise `from` would be
    // overwritten and the scale would jump.
    scale_.to = scale_.shown = object_.localScale();
    adoptChanges();
    position_.from = position_.to;
    rotation_.from = rotation_.to;
    return std::exchange(placedByGame_, false);
}

void PoseBlend::endStep() {
    position_.to = position_.shown = object_.localPosition();
    rotation_.to = rotation_.shown = object_.localRotation();
}

void PoseBlend::show(float fraction) {
    adoptChanges();
    position_.shown = lerpClamped(position_.from, position_.to, fraction);
    scale_.shown = lerpClamped(scale_.from, scale_.to, fraction);
    // A rotation that did not change keeps its exact value, untouched by the rounding of the
    // blend.
    if (rotation_.from != rotation_.to)
        rotation_.shown = glm::normalize(glm::slerp(rotation_.from, rotation_.to, fraction));
    object_.setLocalPosition(position_.shown);
    object_.setLocalRotation(rotation_.shown);
    object_.setLocalScale(scale_.shown);
}

void PoseBlend::restore() {
    adoptChanges();
    object_.setLocalPosition(position_.shown = position_.to);
    object_.setLocalRotation(rotation_.shown = rotation_.to);
    object_.setLocalScale(scale_.shown = scale_.to);
}

}  // namespace tq
