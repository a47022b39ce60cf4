/*
 * Turns raw mouse or touch state into the phases of one stroke. Each read compares the input with
 * what the last one stored, and a press over the interface starts no stroke, so its later moves
 * report None. Once a stroke runs, follow decides between a drag, a release and no change.
 */
#include "editor/tools/MapPointer.h"

#include "core/GameController.h"
#include "platform/input/Input.h"

namespace tq {
namespace {

constexpr float slackInPixels = 5;

}  // namespace

MapPointer::Step MapPointer::read() {
    const InputState& in = input();
    const std::vector<Touch>& touches = in.touches();
    if (touches.size() > 1)
        return {std::exchange(stroking_, false) ? Phase::Canceled : Phase::None, {}};

    const bool byFinger = !touches.empty();
    const Vec2 position = byFinger ? touches.front().position : in.pointerPosition();
    if (byFinger ? in.firstTouchBegan() : in.pressed(MouseButton::Left)) {
        stroking_ = !GameController::IsPointerOverUIObject(position);
        dragging_ = false;
        lastPosition_ = position;
        return {stroking_ ? Phase::Down : Phase::None, position};
    }
    const bool held = byFinger ? touches.front().isDown() : in.held(MouseButton::Left);
    return {stroking_ ? follow(position, held) : Phase::None, position};
}

MapPointer::Phase MapPointer::follow(Vec2 position, bool held) {
    if (!held) {
        stroking_ = false;
        return Phase::Up;
    }
    // A move of 5 pixels from the press is still None, 6 starts the drag, and from then on any
    // movement counts.
    if (glm::distance(position, lastPosition_) <= (dragging_ ? 0 : slackInPixels))
        return Phase::None;
    dragging_ = true;
    lastPosition_ = position;
    return Phase::Dragged;
}

}  // namespace tq
