#pragma once

#include "platform/base/Math.h"

namespace tq {

/// Follows the mouse or a single finger through strokes that begin beside the interface.
class MapPointer {
public:
    /// A second finger cancels a stroke.
    enum class Phase { None, Down, Dragged, Up, Canceled };

    struct Step {
        Phase phase = Phase::None;
        Vec2 position;  ///< On the screen.
    };

    /// Call it once in each frame. A press that hardly moves is no drag, so that picking an object does not shift it.
    Step read();

private:
    Phase follow(Vec2 position, bool held);

    bool stroking_ = false;
    bool dragging_ = false;
    Vec2 lastPosition_;
};

}  // namespace tq
