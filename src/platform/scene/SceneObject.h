#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tq {

class Component;

/// "MovingPlatformScript", without the namespace.
std::string typeName(const std::type_info& type);

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at objects that are switched off.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene: a transform, with components and children. Made by `Scene::create` or from a `Template`.
/// A pointer or C++ reference to one is good until the hook at hand returns; keep a `Ref` for longer.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31; cameras and overlap queries select layers by mask.

    ~SceneObject();

    bool inLayers(std::uint32_t mask) const { return (mask >> layer & 1U) != 0; }

    /// "Level/Lift/Deck", for messages.
    std::string path() const;

    // Life

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Removes this object and all below it, once the running physics step or frame is over.
    void destroy();

    /// True once `destroy` has been called on this object or one above it.
    bool isBeingDestroyed() const;

    /// Lets this root object survive scene loads.
    void keepAcrossScenes() { persistent_ = true; }

    // Hierarchy

    SceneObject* parent() const { return parent_; }

    /// Copy the list before a loop that adds, reorders or reparents children.
    const std::vector<SceneObject*>& children() const { return children_; }

    /// Null makes it a root object. It becomes the last child.
    void setParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    void setSiblingIndex(std::size_t index);

    /// True for the object itself too.
    bool isInside(const SceneObject& ancestor) const;

    /// The shallowest object of this name below this one, active or not; null when there is none.
    SceneObject* findDescendant(std::string_view descendantName) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// On an active object the component wakes at once; `prepare` can set its fields before that.
    template <class T, class Prepare>
    T& add(Prepare&& prepare) {
        T& component = static_cast<T&>(attach(std::make_unique<T>()));
        prepare(component);
        bringToLife(component);
        return component;
    }

    template <class T>
    T& add() {
        return add<T>([](T&) {});
    }

    /// The first `T` on this object, or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Like `find`, but a missing component is an error that names this object.
    template <class T>
    T& get() const {
        if (T* match = find<T>())
            return *match;
        failMissing(typeid(T));
    }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        collect(matches);
        return matches;
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> findAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> matches;
        collectBelow(matches, include);
        return matches;
    }

    template <class T>
    T* findInChildren(Include include = Include::ActiveOnly) const {
        const std::vector<T*> matches = findAllInChildren<T>(include);
        return matches.empty() ? nullptr : matches.front();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* findInParents() const {
        T* match = find<T>();
        return match || !parent_ ? match : parent_->findInParents<T>();
    }

    // Transform, relative to the parent. The `Vec2` forms keep z.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    float localAngle() const { return angleAboutZ(localRotation_); }
    void setLocalPosition(Vec3 position);
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, localPosition_.z)); }
    void setLocalRotation(Quat rotation);
    void setLocalAngle(float degrees) { setLocalRotation(rotationAboutZ(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(Vec2 scale) { setLocalScale(Vec3(scale, localScale_.z)); }

    // Transform, in the world.

    Vec3 position() const { return worldMatrix()[3]; }
    Vec2 position2D() const { return worldMatrix()[3]; }
    Quat rotation() const;
    float angle() const { return angleAboutZ(rotation()); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void setPosition(Vec3 position);
    void setPosition(Vec2 position) { setPosition(Vec3(position, this->position().z)); }
    void setRotation(Quat rotation);
    void setAngle(float degrees) { setRotation(rotationAboutZ(degrees)); }

    /// The product of the scales from the root down; it cannot describe the skew under an unevenly scaled parent.
    Vec3 worldScale() const;

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }

    /// An axis whose scale is 0 gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Changes whenever the world transform may have, so that others can cache what they derive from it.
    std::uint32_t transformVersion() const;

private:
    friend class Scene;
    friend class SceneBuilder;

    SceneObject() = default;

    template <class T>
    void collect(std::vector<T*>& matches) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }

    template <class T>
    void collectBelow(std::vector<T*>& matches, Include include) const {
        collect(matches);
        for (const SceneObject* child : children_)
            if (child->activeSelf_ || include == Include::Inactive)
                child->collectBelow(matches, include);
    }

    [[noreturn]] void failMissing(const std::type_info& type) const;
    Component& attach(std::unique_ptr<Component> component);
    static void bringToLife(Component& component);
    std::vector<SceneObject*>& siblings() const;
    void updateActivity(std::vector<Component*>& affected);
    void refreshActivity();
    static void notifyActivity(const std::vector<Component*>& affected);
    void invalidateWorld();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 world_;
    mutable std::uint32_t worldVersion_ = 0;
    mutable bool worldStale_ = true;  ///< When set, it is set on everything below too.

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};

}  // namespace tq
