/*
 * Runs the interface's input and keeps the one focus. The order in `run` matters: a stale focus is
 * dropped, a cancel is offered, the edited control reads the keyboard, the pointers are updated,
 * and only then do keys move the focus or press. `navigate` makes the focus show, so that `select`
 * also scrolls to it, while `noticePress` hides it again.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/system/Host.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/events/Navigation.h"
#include "platform/ui/events/Pointers.h"

#include <ranges>

namespace tq {
namespace {

constexpr float firstRepeatSeconds = 0.4f;
constexpr float repeatSeconds = 0.09f;
constexpr float stickPressPoint = 0.6f;
constexpr float stickReleasePoint = 0.4f;

// A push has to reach 0.6 to begin but only 0.4 to go on, so a stick that hovers around 0.5 does
// not flicker. Equal pushes on both axes count as vertical.
IVec2 heldDirection(const InputState& devices, bool wasHeld) {
    const auto held = [&](Key key, GamepadButton button) { return float(devices.held(key) || devices.held(button)); };
    const Vec2 push =
        devices.stick(Stick::Left) +
        Vec2(held(Key::RightArrow, GamepadButton::DpadRight) - held(Key::LeftArrow, GamepadButton::DpadLeft),
             held(Key::UpArrow, GamepadButton::DpadUp) - held(Key::DownArrow, GamepadButton::DpadDown));
    const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
    IVec2 direction;
    if (std::abs(push[axis]) >= (wasHeld ? stickReleasePoint : stickPressPoint))
        direction[axis] = push[axis] > 0 ? 1 : -1;
    return direction;
}

bool submitPressed(const InputState& devices) {
    return devices.pressed(Key::Return) || devices.pressed(Key::KeypadEnter) || devices.pressed(Key::Space) ||
           devices.pressed(GamepadButton::South);
}

Selectable* nextInOrder(const Selectable& from, const std::vector<Selectable*>& controls, bool backwards) {
    const auto index = std::size_t(std::ranges::find(controls, &from) - controls.begin());
    // Going back adds one less than the count, which keeps the unsigned index from running below
    // zero: with 4 controls, 0 becomes 3. `from` must be among the controls.
    return controls[(index + (backwards ? controls.size() - 1 : 1)) % controls.size()];
}

}  // namespace

EventSystem::EventSystem() : pointers_(std::make_unique<Pointers>(*this)), focusShows_(!host().mobile) {}
// Defined here because `unique_ptr` needs the complete `Pointers` to delete it.
EventSystem::~EventSystem() = default;

Selectable* EventSystem::selected() const {
    return selected_ && selected_->isActiveAndEnabled() ? selected_.get() : nullptr;
}

void EventSystem::select(Selectable* control) {
    if (control && !control->navigable)
        return;
    // The new focus is in place before `onDeselect` runs. Selecting the same control again skips
    // that call but can still scroll to it.
    if (const Ref<Selectable> before = std::exchange(selected_, control); before && before != selected_)
        before->onDeselect();
    if (control && focusShows_)
        scrollIntoView(control->rectTransform());
}

bool EventSystem::isTyping() const {
    return typedThisFrame_ || (selected() && selected()->isEditing());
}

std::vector<SceneObject*> EventSystem::raycastAll(Vec2 pixel) const {
    std::vector<SceneObject*> hits;
    for (const Ref<RectTransform>& rect : service<Interface>().shown() | std::views::reverse)
        if (rect && stopsPointer(*rect, pixel))
            hits.push_back(&rect->object());
    return hits;
}

SceneObject* EventSystem::raycast(Vec2 pixel) const {
    for (const Ref<RectTransform>& rect : service<Interface>().shown() | std::views::reverse)
        if (rect && stopsPointer(*rect, pixel))
            return &rect->object();
    return nullptr;
}

bool EventSystem::isHovered(const Selectable& control) const {
    return pointers_->hovers(control);
}

bool EventSystem::isPressed(const Selectable& control) const {
    return pointers_->presses(control);
}

void EventSystem::run(Phase phase) {
    if (phase != Phase::Interface)
        return;
    selected_ = selected();
    // Noted before the cancel and the keyboard, since either may end the edit, and the key that
    // ended it must not also press something in `navigate`.
    typedThisFrame_ = selected_ && selected_->isEditing();
    usedCancel_ = (deviceInput().pressed(Key::Escape) || deviceInput().pressed(GamepadButton::East)) && offerCancel();
    if (selected_ && selected_->isEditing())
        selected_->readKeyboard();
    pointers_->update();
    if (navigationEnabled)
        navigate();
}

void EventSystem::noticePress(Selectable* control) {
    // Cleared before `select`, which would otherwise scroll the list under the pointer.
    focusShows_ = false;
    if (control && control->navigable && control->isInteractable())
        select(control);
    else if (selected_ && selected_->isEditing())
        selected_->onDeselect();
}

bool EventSystem::offerCancel() {
    // A list of its own, in case a handler hides or destroys widgets on the way.
    const std::vector<Ref<RectTransform>> shown = service<Interface>().shown();
    return std::ranges::any_of(shown | std::views::reverse, [](const Ref<RectTransform>& rect) {
        return rect && rect->control() && rect->control()->onCancel();
    });
}

IVec2 EventSystem::takeMove() {
    const IVec2 direction = heldDirection(deviceInput(), heldDirection_ != IVec2(0));
    const bool isNew = std::exchange(heldDirection_, direction) != direction;
    if (!isNew && !(nextRepeat_ && Time::realTime() >= *nextRepeat_))
        return {};
    // A direction held from 0 s moves at once, again at 0.4 s, and then about every 0.09 s.
    nextRepeat_ = Time::realTime() + (isNew ? firstRepeatSeconds : repeatSeconds);
    return direction;
}

void EventSystem::navigate() {
    const InputState& devices = deviceInput();
    // While typing, left and right stay with the text, but up and down can still leave it.
    const IVec2 move = takeMove() * IVec2(!typedThisFrame_, 1);
    const bool tab = devices.struck(Key::Tab) && !devices.held(Key::LeftAlt);
    const bool submit = !typedThisFrame_ && submitPressed(devices);
    if (move == IVec2(0) && !tab && !submit)
        return;

    const std::vector<Selectable*> controls = focusableControls();
    if (controls.empty()) {
        // A key that was already steering must not run through the menu that opens while it is held.
        nextRepeat_.reset();
        return;
    }
    focusShows_ = true;
    pointers_->rest();

    Selectable* const current = selected();
    // Without a usable focus the key only places it; even a submit presses nothing yet.
    if (std::ranges::count(controls, current) == 0)
        select(firstInView(controls));
    else if (submit)
        current->onSubmit();
    else if (tab)
        select(nextInOrder(*current, controls, devices.shiftHeld()));
    else if (!current->onMove(move)) {
        Selectable* const neighbour = neighbourOf(*current, move, controls);
        // With no neighbour, selecting `current` again brings it back into view.
        select(neighbour ? neighbour : current);
    }
}

}  // namespace tq
