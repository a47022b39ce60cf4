#pragma once

#include "objects/triggers/Zones.h"
#include "support/SceneTest.h"

namespace tq {

/// A scene without a game, in which the test fires the zones by hand. Its frames are physics steps.
class ObjectTest : public SceneTest {
protected:
    /// Puts `content` beside the one-shot zones On and Off and the continuous zone Area.
    static void build(std::string_view content) {
        spawn(fmt::format(R"(<object name="Level">
                               <object name="On"><TriggerScript/></object>
                               <object name="Off"><TriggerScript/></object>
                               <object name="Area"><TriggerContinuousScript/></object>
                               {}
                             </object>)",
                          content));
    }

    template <class T>
    static T& the(std::string_view name) {
        return named(name).get<T>();
    }

    static void fire(std::string_view zone) { the<TriggerScript>(zone).m_callbackOnTrigger.emit(); }
    static void enterArea() { the<TriggerContinuousScript>("Area").m_callbackOnTriggerEnter.emit(); }
    static void leaveArea() { the<TriggerContinuousScript>("Area").m_callbackOnTriggerExit.emit(); }
    static Vec2 placeOf(std::string_view name) { return named(name).position2D(); }

    /// A hair more than a step each, so that rounding never leaves a frame without one.
    void runSteps(int count) {
        for (int i = 0; i < count; ++i)
            engine.runFrame(Time::fixedDeltaTime + 1e-7);
    }

    void play(float duration) { runSteps(roundToInt(duration / Time::fixedDeltaTime)); }
};

MATCHER_P3(IsNear, x, y, tolerance, fmt::format("is within {} of ({}, {})", tolerance, x, y)) {
    *result_listener << fmt::format("it is ({}, {})", arg.x, arg.y);
    return glm::distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline auto IsAt(float x, float y) {
    return IsNear(x, y, 0.01f);
}

}  // namespace tq
