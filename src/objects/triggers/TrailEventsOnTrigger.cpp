/*
 * Takes a trail to a new width over time when a listed zone fires. Both kinds of zones lead to one
 * handler, which starts a routine; the flag that the routine raises is not lowered here, so later
 * signals change nothing.
 */
#include "objects/triggers/TrailEventsOnTrigger.h"

#include "platform/render/TrailRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TrailEventsOnTrigger);

void TrailEventsOnTrigger::fields(Fields& f) {
    FIELDS(f, triggerList, TrigContEnterList, TrigContExitList, width, timeToChangeWidth);
}

void TrailEventsOnTrigger::awake() {
    subscribe(
        *this, [this] { TriggerMethod(); }, triggerList, TrigContEnterList, TrigContExitList);
}

void TrailEventsOnTrigger::TriggerMethod() {
    if (!isTriggerActivated)
        startRoutine(changeWidth());
}

Routine TrailEventsOnTrigger::changeWidth() {
    isTriggerActivated = true;
    const Ref trail = object().get<TrailRenderer>();
    const Vec2 from(trail->startWidth, trail->endWidth);
    const float broadest = std::max(from.x, from.y);
    // One factor scales both ends: widths 2 and 1 with a target of 4 become 4 and 2. A trail
    // without width has no taper to keep, so both ends take the target.
    const Vec2 to = broadest > 0 ? from * (width / broadest) : Vec2(width);
    for (float progress = 0; progress < 1;) {
        co_await nextFrame();
        // A time of zero or less finishes in a single step and avoids the division.
        progress = timeToChangeWidth > 0 ? progress + Time::deltaTime() / timeToChangeWidth : 1;
        const Vec2 widths = lerpClamped(from, to, progress);
        trail->startWidth = widths.x;
        trail->endWidth = widths.y;
    }
}

}  // namespace tq
