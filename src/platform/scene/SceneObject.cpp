#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <cxxabi.h>

namespace tq {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string_view name = spelled ? spelled.get() : type.name();
    return std::string(name.substr(name.find_last_of(':') + 1));
}

SceneObject::~SceneObject() {
    for (const SceneObject* child : children_)
        delete child;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void SceneObject::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    std::vector<Component*> affected;
    updateActivity(affected);
    notifyActivity(affected);
}

// All flags settle before any hook runs, so a hook that switches objects itself sees a consistent tree.
void SceneObject::updateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        affected.push_back(component.get());
        if (!active)
            component->stopAllRoutines();
    }
    for (SceneObject* child : children_)
        child->updateActivity(affected);
}

void SceneObject::notifyActivity(const std::vector<Component*>& affected) {
    for (Component* component : affected)
        component->wakeIfActive();
    for (Component* component : affected)
        component->syncEnabled();
}

void SceneObject::destroy() {
    if (!std::exchange(doomed_, true))
        scene().doomedObjects_.emplace_back(this);
}

bool SceneObject::isBeingDestroyed() const {
    return doomed_ || (parent_ && parent_->isBeingDestroyed());
}

std::vector<SceneObject*>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : scene().roots_;
}

void SceneObject::setParent(SceneObject* parent, Keep keep) {
    if (parent == parent_)
        return;
    if (parent && parent->isInside(*this))
        fail("{} cannot become a child of {}", path(), parent->path());

    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    invalidateWorld();

    if (keep == Keep::WorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 outer = parent ? parent->worldScale() : Vec3(1);
        setLocalScale(oldScale / glm::mix(outer, Vec3(1), glm::equal(outer, Vec3(0))));
    }
    refreshActivity();
    for (Component* component : findAllInChildren<Component>(Include::Inactive))
        if (component->awoken_)
            component->guarded([component] { component->onParentChanged(); });
}

void SceneObject::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    std::erase(list, this);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), this);
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

SceneObject* SceneObject::findDescendant(std::string_view descendantName) const {
    std::vector<SceneObject*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->name == descendantName)
            return candidate;
        queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
    }
    return nullptr;
}

void SceneObject::failMissing(const std::type_info& type) const {
    fail("{} has no {}", path(), typeName(type));
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

void SceneObject::bringToLife(Component& component) {
    notifyActivity({&component});
}

}  // namespace tq
