/*
 * Turns the state of the mouse and the fingers into widget events on every `update`. Each pointer
 * that is down has a `Press` in `presses_`: `begin` fills it, `move` brings it up to date and
 * `end` takes it out, in that order, so a press and release seen in one frame still click. The
 * press remembers the object hit, the handler to click and, once the pointer has strayed too far,
 * the handler being dragged. Handlers are sought from the object hit up through its parents, so a
 * parent gets what its children refuse.
 */
#include "platform/ui/events/Pointers.h"

#include "platform/input/Input.h"
#include "platform/system/Display.h"
#include "platform/ui/controls/ScrollView.h"

namespace tq {
namespace {

constexpr std::int64_t mouse = std::numeric_limits<std::int64_t>::min();
constexpr float doubleClickSeconds = 0.3f;

/// How far a pointer may stray, in pixels, and still click.
float dragThreshold() {
    // On a screen of 1920 by 1080 pixels this gives 1080 * 0.012 = 12.96 pixels.
    constexpr float partOfScreen = 0.012f;
    return float(std::min(display().width(), display().height())) * partOfScreen;
}

template <class Takes>
PointerHandler* nearestHandler(const SceneObject* from, Takes takes) {
    for (; from; from = from->parent())
        for (PointerHandler* handler : from->findAll<PointerHandler>())
            if (handler->isActiveAndEnabled() && takes(*handler))
                return handler;
    return nullptr;
}

PointerHandler* dragHandler(const Ref<SceneObject>& hit, const PointerEvent& event) {
    return nearestHandler(hit.get(), [&](const PointerHandler& handler) { return handler.takesDrag(event); });
}

}  // namespace

void EventSystem::Pointers::update() {
    updateTouches();
    updateMouse();
}

// A dragged handler counts as pressed wherever the pointer is, a merely pressed one just while the
// pointer is inside its rectangle.
bool EventSystem::Pointers::presses(const PointerHandler& handler) const {
    return std::ranges::any_of(presses_, [&](const auto& entry) {
        const Press& press = entry.second;
        const RectTransform& rect = handler.rectTransform();
        return press.dragged.get() == &handler ||
               (press.pressed.get() == &handler && rect.rect().contains(rect.fromScreen(press.event.position)));
    });
}

void EventSystem::Pointers::updateMouse() {
    const InputState& devices = deviceInput();
    const Vec2 position = devices.pointerPosition();
    // The exchange comes first so that the position is stored even while there are touches. A
    // touch puts the mouse to sleep until it moves without one.
    if (std::exchange(mousePosition_, position) != position || !devices.touches().empty())
        mouseIsAwake_ = devices.touches().empty();

    if (devices.pressed(MouseButton::Left))
        begin(mouse, position, false);
    move(mouse, position);
    if (!devices.held(MouseButton::Left))
        end(mouse, true);

    if (const Vec2 notches = devices.wheel(); notches != Vec2(0))
        nearestHandler(events_.raycast(position), [&](PointerHandler& handler) { return handler.onScroll(notches); });
    hovered_ = mouseIsAwake_ && presses_.empty() ? pressHandlerAt(position) : nullptr;
}

void EventSystem::Pointers::updateTouches() {
    for (const Touch& touch : deviceInput().touches()) {
        if (touch.phase == TouchPhase::Began)
            begin(touch.fingerId, touch.position, true);
        move(touch.fingerId, touch.position);
        if (!touch.isDown())
            end(touch.fingerId, touch.phase == TouchPhase::Ended);
    }
}

void EventSystem::Pointers::begin(std::int64_t pointer, Vec2 position, bool isTouch) {
    Press& press = presses_[pointer] = {};
    press.hit = events_.raycast(position);
    // A finger that catches a flying list does not mean the row that happens to be under it.
    ScrollView* list = press.hit ? press.hit->findInParents<ScrollView>() : nullptr;
    // `catchFlick` stands before `isTouch` so that it is called for a mouse press too, though just
    // a finger loses its click by it.
    const bool catches = list && list->catchFlick() && isTouch;
    press.pressed = catches ? nullptr : pressHandlerAt(position);
    press.event = {position, position, {}, countClick(press.pressed.get(), position), isTouch};

    events_.noticePress(dynamic_cast<Selectable*>(press.pressed.get()));
    if (press.pressed)
        press.pressed->onPointerDown(press.event);
    if (PointerHandler* handler = dragHandler(press.hit, press.event))
        handler->onInitializePotentialDrag(press.event);
}

void EventSystem::Pointers::move(std::int64_t pointer, Vec2 position) {
    const auto known = presses_.find(pointer);
    if (known == presses_.end())
        return;
    Press& press = known->second;
    press.event.delta = position - std::exchange(press.event.position, position);
    if (!press.dragging && glm::distance(position, press.event.pressPosition) > dragThreshold())
        beginDrag(press);
    if (press.dragged && press.dragged->isActiveAndEnabled())
        press.dragged->onDrag(press.event);
}

void EventSystem::Pointers::beginDrag(Press& press) {
    // Set even if no handler takes the drag, so the search is not repeated for this press;
    // `pressed` then stays and can still be clicked.
    press.dragging = true;
    // The way from the press replaces the last step, so the pixels below the threshold are not
    // lost: pressed at x = 100, moved to 110 and then to 115, the drag starts with 15, not 5.
    press.event.delta = press.event.position - press.event.pressPosition;
    press.dragged = dragHandler(press.hit, press.event);
    if (press.dragged) {
        press.pressed = nullptr;
        press.dragged->onBeginDrag(press.event);
    }
}

void EventSystem::Pointers::end(std::int64_t pointer, bool mayClick) {
    // The press leaves the map before its handler is called, so `presses` no longer counts it
    // during `onClicked` and `onEndDrag`.
    const auto entry = presses_.extract(pointer);
    if (entry.empty())
        return;
    const Press& press = entry.mapped();
    if (press.dragged)
        press.dragged->onEndDrag(press.event);
    else if (mayClick && press.pressed && press.pressed.get() == pressHandlerAt(press.event.position))
        press.pressed->onClicked(press.event);
}

int EventSystem::Pointers::countClick(PointerHandler* handler, Vec2 position) {
    // Compared with the last press, not the first: presses at 0, 0.2 and 0.4 seconds on one spot
    // count 1, 2 and 3.
    const bool follows = lastPress_.handler.get() == handler &&
                         Time::realTime() - lastPress_.time < doubleClickSeconds &&
                         glm::distance(lastPress_.position, position) <= 2 * dragThreshold();
    lastPress_ = {handler, position, Time::realTime(), follows ? lastPress_.count + 1 : 1};
    return lastPress_.count;
}

PointerHandler* EventSystem::Pointers::pressHandlerAt(Vec2 position) const {
    return nearestHandler(events_.raycast(position),
                          [](const PointerHandler& handler) { return handler.takesPress(); });
}

}  // namespace tq
