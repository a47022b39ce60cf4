/*
 * Decides at the start of a drag whether this view or the handlers above it get the drag, and
 * keeps to that until the drag ends.
 */
#include "menus/hud/ScrollRectNested.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ScrollRectNested);

void ScrollRectNested::DoForParents(void (PointerHandler::*notice)(const PointerEvent&),
                                    const PointerEvent& event) const {
    for (const SceneObject* above = object().parent(); above; above = above->parent())
        for (PointerHandler* handler : above->findAll<PointerHandler>())
            (handler->*notice)(event);
}

void ScrollRectNested::onInitializePotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides prepare.
    DoForParents(&PointerHandler::onInitializePotentialDrag, event);
    ScrollView::onInitializePotentialDrag(event);
}

void ScrollRectNested::onBeginDrag(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.delta);
    // With only vertical scrolling, a movement of (8, 3) goes to the parents and (3, 8) stays.
    // Equal parts stay here as well.
    routeToParent_ = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
    if (routeToParent_)
        DoForParents(&PointerHandler::onBeginDrag, event);
    else
        ScrollView::onBeginDrag(event);
}

void ScrollRectNested::onDrag(const PointerEvent& event) {
    if (routeToParent_)
        DoForParents(&PointerHandler::onDrag, event);
    else
        ScrollView::onDrag(event);
}

void ScrollRectNested::onEndDrag(const PointerEvent& event) {
    // Clears the choice while reading it, so that none is left over after the drag.
    if (std::exchange(routeToParent_, false))
        DoForParents(&PointerHandler::onEndDrag, event);
    else
        ScrollView::onEndDrag(event);
}

}  // namespace tq
