#pragma once

#include "platform/base/Error.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <functional>
#include <string>

namespace tq {

class Collider;
class Fields;
class Joint;
struct Collision;

/// The hooks that the scene calls again and again.
enum class Hook { FixedUpdate, Update, LateUpdate };

/// A piece of behaviour on a scene object. Its life, each hook running only while its object is active:
///
///     fields, awake, onEnable, start, { fixedUpdate and contacts, update, lateUpdate }, onDisable, onDestroy
///
/// When a tree of objects appears, all its fields are read before any `awake`, and all its `awake`s run before any
/// `onEnable`, parents first and in file order. Repeated hooks run in the order in which components started.
/// An exception that leaves a hook is logged, and the game goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }

    /// A disabled component loses its repeated hooks. It keeps its routines, and still gets contact notices.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// True from `onEnable` to `onDisable`.
    bool isActiveAndEnabled() const { return live_; }

    /// Removes this component alone, once the running physics step or frame is over.
    void destroy();

    /// Runs `routine` up to its first wait. It ends when this component's object is switched off or destroyed;
    /// on an inactive object it never begins.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++routineEpoch_; }

    /// A delayed call, in game time. It lives and ends like a routine.
    RoutineHandle callAfter(float delay, std::function<void()> action);

    /// "Level/Lift (MovingPlatformScript)", for messages.
    std::string description() const;

    /// The float among `fields` that has this name, or null. Animators drive components through it.
    float* floatField(std::string_view name);

    /// Runs `action`, logging in this component's name any exception that leaves it.
    template <class Action>
    void guarded(Action&& action) const {
        try {
            action();
        } catch (const std::exception& error) {
            reportEscaped(error);
        }
    }

    /// Lists what scene files may set; see `Fields`. It may also `fail` for values that make no sense together,
    /// which then is reported with file and line.
    virtual void fields(Fields&) {}

    // Notices from the physics world, sent after the step to the objects of the collider and of its body.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onJointBreak(Joint&) {}

protected:
    /// When a tree read from a file is about to wake, for each of its components that will: work to be done on another
    /// thread, alongside that of the others, before any `awake`. The work may read only what no other work changes,
    /// and leaves its result for `awake`, which must manage without it. An exception that leaves this or the work is
    /// passed over, as `awake` meets the same fault.
    virtual std::function<void()> workAhead() { return {}; }

    /// Once, when the object first becomes active, whether or not this component is enabled.
    virtual void awake() {}
    virtual void onEnable() {}

    /// Once, while enabled: before any other repeated hook, and before the object is first drawn.
    virtual void start() {}
    virtual void onDisable() {}

    /// Only after an `awake`. References to whatever is destroyed along with this component still hold.
    virtual void onDestroy() {}

    /// This object or one above it got a new parent.
    virtual void onParentChanged() {}

private:
    friend class RunningRoutine;
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneObject;

    // A hook that is not overridden takes its component off that hook's list at the first call.
    virtual void fixedUpdate() { markUnused(Hook::FixedUpdate); }
    virtual void update() { markUnused(Hook::Update); }
    virtual void lateUpdate() { markUnused(Hook::LateUpdate); }

    void markUnused(Hook hook) { unusedHooks_ |= 1U << static_cast<unsigned>(hook); }
    bool uses(Hook hook) const { return (unusedHooks_ >> static_cast<unsigned>(hook) & 1U) == 0; }

    void wakeIfActive();
    void syncEnabled();
    void retire();
    void reportEscaped(const std::exception& error) const;

    SceneObject* object_ = nullptr;
    unsigned routineEpoch_ = 0;  ///< Routines started under another value have ended.
    unsigned unusedHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
};

}  // namespace tq
