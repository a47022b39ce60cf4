/*
 * Runs the life of a scene's objects: creation, loading, starting, hooks, routines and removal.
 * New components wait in a list until the next hook starts them, and doomed ones wait until
 * removeDestroyed tells them and frees them. Since hooks and routines may create, start or destroy
 * things, the loops here go by index, recheck references or repeat until nothing is left.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/RunningRoutine.h"
#include "platform/scene/file/SceneBuilder.h"
#include "platform/scene/file/SceneFile.h"

namespace tq {
namespace {

std::string sceneFileName(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

const Element& sceneFile(std::string_view name) {
    return readSceneFile(sceneFileName(name));
}

}  // namespace

struct Scene::Loading {
    std::string name;
    bool parsed = false;
};

// Defined here, where Loading and RunningRoutine are complete types, as destroying the pointers
// that own them requires.
Scene::Scene() = default;
Scene::~Scene() = default;

SceneObject& Scene::createDormant(std::string name, SceneObject* parent) {
    // The sibling list holds this raw pointer until removeDestroyed takes it out and deletes the
    // object.
    auto* object = new SceneObject;
    object->name = std::move(name);
    object->parent_ = parent;
    object->siblings().push_back(object);
    return *object;
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    SceneObject& object = createDormant(std::move(name), parent);
    object.refreshActivity();
    return object;
}

SceneObject* Scene::findObject(std::string_view name) const {
    // A root comes before its descendants, and those come before the next root, so with duplicate
    // names the first in that order wins.
    for (SceneObject* root : roots_)
        if (SceneObject* match = root->name == name ? root : root->findDescendant(name))
            return match;
    return nullptr;
}

void Scene::load(std::string_view name) {
    // Read before anything is destroyed, so that a file that cannot be read leaves the present
    // scene standing.
    const Element& file = sceneFile(name);
    for (SceneObject* root : roots_)
        if (!root->persistent_)
            root->destroy();
    // The old objects hear of their end and are freed before the new ones are built.
    removeDestroyed();
    SceneBuilder::wake(SceneBuilder::build(file, nullptr));
}

void Scene::loadAsync(std::string name) {
    // Only notes the request; a second one made before the first is carried out replaces it.
    loading_ = std::make_unique<Loading>(Loading{std::move(name)});
}

float Scene::loadProgress() const {
    return !loading_ ? 1.f : (loading_->parsed ? 0.9f : 0.f);
}

void Scene::advanceLoading() {
    if (!loading_)
        return;
    // A file that still has to be read takes a frame of its own, so that the progress can show.
    if (!loading_->parsed && !isSceneFileRead(sceneFileName(loading_->name))) {
        sceneFile(loading_->name);
        loading_->parsed = true;
        return;
    }
    // The request is taken out first, so a loadAsync made during the load is kept for later. The
    // temporary keeps the name alive until load returns.
    load(std::exchange(loading_, nullptr)->name);
}

RoutineHandle Scene::startRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // Runs to the first wait before returning. The reference stays good if that starts more
    // routines, because the list holds pointers.
    running.resumeIfDue();
    return RoutineHandle(running);
}

void Scene::startNewComponents() {
    // By index: starting may create more.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // A component that is not live is skipped without being marked as started, so it can be
        // queued again. The mark keeps one queued twice from starting twice.
        if (!component || !component->live_ || std::exchange(component->started_, true))
            continue;
        // Joins the list of every hook at first; runHook drops it from those it does not use.
        for (auto& list : hookLists_)
            list.emplace_back(component);
        component->guarded([component] { component->start(); });
    }
    unstarted_.clear();
}

void Scene::runHook(Hook hook) {
    // The order must match the values of Hook, which index both this array and hookLists_.
    constexpr std::array calls{&Component::fixedUpdate, &Component::update, &Component::lateUpdate};
    const auto call = calls.at(static_cast<std::size_t>(hook));
    auto& list = hookLists_.at(static_cast<std::size_t>(hook));

    // Comes before the loop because it appends to the list that the loop walks.
    startNewComponents();
    for (const Ref<Component>& entry : list)
        if (Component* component = entry.get(); component && component->live_)
            component->guarded([=] { (component->*call)(); });
    std::erase_if(list, [hook](const Ref<Component>& entry) { return !entry || !entry->uses(hook); });
}

void Scene::resumeRoutines() {
    // By index: a routine may start another.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        routines_[i]->resumeIfDue();
    std::erase_if(routines_, [](const auto& routine) { return !routine->running(); });
}

void Scene::removeDestroyed() {
    // Ending hooks may doom more, which collects in the emptied lists and is handled by another
    // round.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        const auto objects = std::exchange(doomedObjects_, {});
        const auto components = std::exchange(doomedComponents_, {});

        // Everything hears of its end before anything is freed.
        for (const auto& component : components)
            if (component)
                component->retire();
        for (const auto& object : objects)
            if (object)
                for (Component* component : object->findAllInChildren<Component>(Include::Inactive))
                    component->retire();

        // Components go before objects, since reaching their list needs the owning object alive.
        // Entries are checked again because a reference may have become null meanwhile.
        for (const auto& entry : components)
            if (const Component* component = entry.get())
                std::erase_if(component->object().components_, [=](const auto& own) { return own.get() == component; });
        for (const auto& entry : objects) {
            if (SceneObject* object = entry.get()) {
                // A hook may have added to the object since.
                for (Component* component : object->findAllInChildren<Component>(Include::Inactive))
                    component->retire();
                std::erase(object->siblings(), object);
                delete object;
            }
        }
    }
}

void Scene::clear() {
    // Takes persistent roots too, and repeats in case an ending hook creates new ones.
    while (!roots_.empty()) {
        for (SceneObject* root : roots_)
            root->destroy();
        removeDestroyed();
    }
    routines_.clear();
}

}  // namespace tq
