/*
 * Finds objects by their path and decides whether a route's conditions about them hold. Measured
 * quantities come from trackers, made on first use and kept by path, which advance together once
 * per decision. Whether an object is there at all is looked up in the scene afresh each time,
 * without a tracker.
 */
#include "playtest/pilot/senses/Watch.h"

#include "core/GameController.h"
#include "platform/scene/FieldText.h"
#include "platform/scene/Scene.h"

namespace tq {
namespace {

/// What a level spawns may lie outside it.
SceneObject* findObject(std::string_view path) {
    SceneObject* object = nullptr;
    for (const std::string_view name : splitText(path, "/")) {
        // The first name is sought in the level and then in the whole scene, the later ones just
        // below the object found before. For "Door/Hinge", a Hinge elsewhere does not count.
        SceneObject* inside = (object ? *object : *game().loadedLevel).findDescendant(name);
        object = inside || object ? inside : scene().findObject(name);
        if (!object)
            break;
    }
    return object;
}

SceneObject& requireObject(std::string_view path) {
    if (SceneObject* object = findObject(path))
        return *object;
    fail("the level has no object named {}", path);
}

}  // namespace

void Watch::observe() {
    for (auto& [path, tracker] : trackers_)
        tracker.observe();
}

const Tracker& Watch::tracker(const std::string& path) {
    // Without this check the arguments would be evaluated for a known path too, and requireObject
    // throws once the object is destroyed. The kept tracker still answers then.
    if (!trackers_.contains(path))
        trackers_.emplace(path, requireObject(path));
    return trackers_.at(path);
}

void Watch::prepare(const std::string& path) {
    // A missing object is no error here; its tracker is made by a later call that finds it.
    if (findObject(path))
        tracker(path);
}

bool Watch::holds(const Condition& condition, float levelTime, Vec2 rocket) {
    using enum Condition::Quantity;
    if (condition.quantity == gone || condition.quantity == present) {
        const SceneObject* object = findObject(condition.object);
        // An inactive object counts as gone, just like a missing one.
        return (object && object->activeInHierarchy()) == (condition.quantity == present);
    }
    // A condition that names no object is about the level's time.
    return condition.admits(condition.object.empty() ? levelTime : measure(condition, rocket));
}

float Watch::measure(const Condition& condition, Vec2 rocket) {
    using enum Condition::Quantity;
    const Tracker& object = tracker(condition.object);
    switch (condition.quantity) {
    case x: return object.position().x;
    case y: return object.position().y;
    case vx: return object.velocity().x;
    case vy: return object.velocity().y;
    // Brings the angle to the nearest way round from 0, so 350 is compared as -10.
    case angle: return deltaAngle(0, object.angle());
    case spin: return object.spin();
    // Trackers keep no scale, so this needs the object to exist still.
    case scalex: return requireObject(condition.object).localScale().x;
    case scaley: return requireObject(condition.object).localScale().y;
    case distance: return glm::distance(object.position(), rocket);
    default: fail("an object has no {}", enumName(condition.quantity));
    }
}

}  // namespace tq
