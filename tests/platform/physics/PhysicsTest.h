/*
 * Builds a scene below one root, steps it and reads its bodies by name, as a base for the physics
 * tests. eachStep looks the root up by its name, World, so build has to come first.
 */
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneTest.h"

namespace tq {

/// Runs an action in each physics step.
class EachStep : public Component {
public:
    // Has to be set before the next step, since calling an empty function throws.
    std::function<void()> action;

private:
    void fixedUpdate() override { action(); }
};

class PhysicsTest : public SceneTest {
protected:
    /// The objects go below a root named World.
    static void build(std::string_view objects) { spawn(fmt::format(R"(<object name="World">{}</object>)", objects)); }

    static RigidBody& body(std::string_view name) { return named(name).get<RigidBody>(); }
    static Vec2 placeOf(std::string_view name) { return body(name).simulatedPosition(); }
    static void eachStep(std::function<void()> action) { named("World").add<EachStep>().action = action; }

    // Each frame is as long as one physics step, so fifty make a second.
    void runSteps(int count) {
        for (int i = 0; i < count; ++i)
            engine.runFrame(0.02);
    }
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {})", expected.x, expected.y)) {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), expected) <= tolerance;
}

}  // namespace tq
