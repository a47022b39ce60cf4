#include "platform/ui/events/Navigation.h"

#include "platform/ui/Interface.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Selectable.h"

#include <ranges>

namespace tq {
namespace {

constexpr float faintestFocusable = 0.05f;

// What a pixel to the side costs, against one ahead. Lists are read row by row, so a vertical move takes the next
// row wherever its controls stand, and a horizontal one keeps to its row.
constexpr float sidewaysCostOfVerticalMove = 0.3f;
constexpr float sidewaysCostOfHorizontalMove = 4;
constexpr float offCentreCost = 0.02f;

const ScrollView* scrollViewAround(const Selectable& control) {
    return control.object().findInParents<ScrollView>();
}

bool isInView(const Selectable& control) {
    const RectTransform& rect = control.rectTransform();
    return !rect.inherited().clip || rect.inherited().clip->contains(rect.screenRect().center());
}

/// Lower is nearer. Nothing for a control that does not lie that way.
std::optional<std::pair<int, float>> distanceTo(const Selectable& from, const Selectable& to, IVec2 direction) {
    const Rect a = from.rectTransform().screenRect();
    const Rect b = to.rectTransform().screenRect();
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 gaps = glm::max(a.min, b.min) - glm::min(a.max, b.max);
    const Vec2 way = b.center() - a.center();
    // Buttons on a row that is a control itself count as lying just below it.
    const bool inwards = to.object().isInside(from.object());
    if (&from != &to && (inwards || from.object().isInside(to.object())))
        return direction.y == (inwards ? -1 : 1) ? std::optional(std::pair(-1, std::abs(way.x))) : std::nullopt;

    const bool sameList = scrollViewAround(from) == scrollViewAround(to);
    const bool whollyBeyond = gaps[along] > -1;
    if (way[along] * float(direction[along]) < 1 || (sameList && !whollyBeyond))
        return std::nullopt;

    // A vertical move runs through its own list before it leaves it.
    const int rank = (!sameList && !isInView(to) ? 4 : 0) + (whollyBeyond ? 0 : 2) + (along == 1 && !sameList ? 1 : 0);
    const float sidewaysCost = along == 1 ? sidewaysCostOfVerticalMove : sidewaysCostOfHorizontalMove;
    return std::pair(rank,
                     gaps[along] + std::max(gaps[across], 0.f) * sidewaysCost + std::abs(way[across]) * offCentreCost);
}

}  // namespace

bool stopsPointer(const RectTransform& rect, Vec2 pixel) {
    const InheritedState& state = rect.inherited();
    const auto isTarget = [](const Ref<Widget>& widget) {
        return widget && widget->enabled() && widget->isRaycastTarget();
    };
    return state.blocksRaycasts && (!state.clip || state.clip->contains(pixel)) &&
           std::ranges::any_of(rect.widgets(), isTarget) && rect.isShown() && !rect.object().isBeingDestroyed() &&
           rect.rect().contains(rect.fromScreen(pixel));
}

bool isCovered(const Selectable& control) {
    const RectTransform& own = control.rectTransform();
    Vec2 pixel = own.screenRect().center();
    const SceneObject* harmless = &control.object();
    if (!isInView(control)) {
        // Its fellows in the list are what shows where it would come into view.
        for (const SceneObject* outer = harmless; outer; outer = outer->parent())
            harmless = outer->find<ScrollView>() ? outer : harmless;
        pixel = harmless->get<RectTransform>().screenRect().center();
    }
    for (const Ref<RectTransform>& other : service<Interface>().shown() | std::views::reverse) {
        if (other.get() == &own)
            break;
        if (other && stopsPointer(*other, pixel))
            return !other->object().isInside(*harmless);
    }
    return false;
}

bool canTakeFocus(const Selectable& control) {
    const RectTransform& rect = control.rectTransform();
    return control.navigable && control.isInteractable() && rect.isShown() && !control.object().isBeingDestroyed() &&
           rect.inherited().alpha >= faintestFocusable && !isCovered(control);
}

std::vector<Selectable*> focusableControls() {
    std::vector<Selectable*> controls;
    for (const Ref<RectTransform>& rect : service<Interface>().shown())
        if (rect && rect->control() && canTakeFocus(*rect->control()))
            controls.push_back(rect->control());
    return controls;
}

Selectable* neighbourOf(const Selectable& from, IVec2 direction, const std::vector<Selectable*>& controls) {
    Selectable* nearest = nullptr;
    std::pair<int, float> shortest;
    for (Selectable* control : controls) {
        const auto distance = distanceTo(from, *control, direction);
        if (distance && (!nearest || *distance < shortest)) {
            nearest = control;
            shortest = *distance;
        }
    }
    return nearest;
}

Selectable* firstInView(const std::vector<Selectable*>& controls) {
    const auto first = std::ranges::find_if(controls, [](const Selectable* control) { return isInView(*control); });
    return first != controls.end() ? *first : controls.empty() ? nullptr : controls.front();
}

}  // namespace tq
