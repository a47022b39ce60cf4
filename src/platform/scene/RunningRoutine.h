#pragma once

#include "platform/scene/Routine.h"

#include <vector>

namespace tq {

/// A started routine, with the routines that it is awaiting. The scene owns it.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);
    ~RunningRoutine();

    /// Runs on to the next wait, if the present one is over.
    void resumeIfDue();

    void stop() { stopped_ = true; }
    bool running() const;

    void await(Wait wait);
    void await(Routine inner);

private:
    bool due() const;

    Ref<Component> owner_;
    unsigned ownerEpoch_;
    std::vector<Routine> stack_;  ///< Innermost last.
    Wait::Kind clock_ = Wait::Kind::Frames;
    double deadline_ = 0;
    int waitFrame_ = -1;
    bool waiting_ = false;
    bool stopped_ = false;
};

}  // namespace tq
