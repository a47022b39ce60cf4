#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// The countdown before a flight starts or goes on. It runs on real time, hands over to the stopwatch, and then
/// destroys its object. It is so brief that it begins at two.
class TimerBlockyNumbers : public Component {
public:
    Ref<SceneObject> numberOneObj, numberTwoObj, numberThreeObj;

    void fields(Fields& f) override;

    /// `delay` lets a new level settle before `stopTimeScale` freezes the game.
    void StartTimer321(Vec2 position, bool stopTimeScale, float delay, bool onResume);

    /// Whether it leads back into a flight, and not into a new one.
    bool resumes() const { return onResume_; }

private:
    Routine run(Vec2 position, bool stopTimeScale, float delay);

    bool onResume_ = false;
};

}  // namespace tq
