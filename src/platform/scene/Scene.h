#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

#include <array>

namespace tq {

/// Owns all objects and their running routines.
class Scene : public Service {
public:
    Scene();
    ~Scene() override;

    /// An empty, active object.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);

    const std::vector<SceneObject*>& roots() const { return roots_; }

    /// The first object of this name, active or not; null when there is none. It searches the whole scene.
    SceneObject* findObject(std::string_view name) const;

    /// Searches the whole scene.
    template <class T>
    std::vector<T*> findAll(Include include = Include::ActiveOnly) const {
        std::vector<T*> matches;
        for (const SceneObject* root : roots_)
            if (root->activeSelf() || include == Include::Inactive)
                root->collectBelow(matches, include);
        return matches;
    }

    template <class T>
    T* find(Include include = Include::ActiveOnly) const {
        const std::vector<T*> matches = findAll<T>(include);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Replaces everything that is not kept across scenes by the objects of "scenes/NAME.xml", at once.
    /// Not for use inside a hook.
    void load(std::string_view name);

    /// The same, spread over the next frames. A mistake in the file is thrown out of `Engine::runFrame`.
    void loadAsync(std::string name);
    bool isLoading() const { return loading_ != nullptr; }
    float loadProgress() const;

private:
    friend class Component;
    friend class Engine;
    friend class SceneBuilder;
    friend class SceneObject;

    struct Loading;

    SceneObject& createDormant(std::string name, SceneObject* parent);
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void advanceLoading();
    void startNewComponents();
    void runHook(Hook hook);
    void resumeRoutines();
    void removeDestroyed();
    void clear();

    std::vector<SceneObject*> roots_;  ///< Owned.
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> hookLists_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::unique_ptr<Loading> loading_;
};

inline Scene& scene() {
    return service<Scene>();
}

}  // namespace tq
