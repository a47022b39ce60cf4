// A layout is three walks over the active objects: `gather` notices what changed, `arrange` places, and `inherit`
// hands down opacity and clipping. Measuring and the work of groups are repeated only where something changed.

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Snapshot.h"
#include "platform/ui/layout/FitToContent.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace tq {
namespace {

// An empty slot and a disabled component both come out as null, so callers need only one test.
template <class T>
T* ifEnabled(const Ref<T>& component) {
    return component && component->enabled() ? component.get() : nullptr;
}

// Where an object has several components of one kind, the last one found fills the slot.
template <class T>
void takeIfOfKind(Widget& widget, Ref<T>& slot) {
    if (T* match = dynamic_cast<T*>(&widget))
        slot = match;
}

// The widgets of an object share one rectangle, so the largest wish counts and not the sum: 40 and
// 65 give 65. With nothing enabled the result is 0.
template <class Measure>
float largestContent(std::span<const Ref<Widget>> widgets, Measure measure) {
    float largest = 0;
    for (const Ref<Widget>& widget : widgets)
        if (ifEnabled(widget))
            largest = std::max(largest, measure(*widget));
    return largest;
}

}  // namespace

void RectTransform::gather() {
    if (lastComponent_.get() != object().components().back().get())
        findWidgets();
    // Widgets refresh before the children are listed, so a child that `refresh` switches on or off
    // is already counted in this walk.
    refreshWidgets();
    gatherChildren();
    for (const Ref<RectTransform>& child : children_)
        child->gather();
}

void RectTransform::findWidgets() {
    widgets_.clear();
    for (Widget* widget : object().findAll<Widget>()) {
        widgets_.emplace_back(widget);
        takeIfOfKind(*widget, canvas_);
        takeIfOfKind(*widget, canvasGroup_);
        takeIfOfKind(*widget, fit_);
        takeIfOfKind(*widget, element_);
        takeIfOfKind(*widget, group_);
        takeIfOfKind(*widget, mask_);
        takeIfOfKind(*widget, control_);
        takeIfOfKind(*widget, snapshot_);
    }
    lastComponent_ = object().components().back().get();
    invalidateLayout();
}

// Packs the enabled states into one number, a bit for each widget. Three widgets with the middle
// one disabled give binary 101; enabling it gives 111, which differs and invalidates the layout.
void RectTransform::refreshWidgets() {
    std::uint64_t enabledNow = 0;
    for (const Ref<Widget>& widget : widgets_) {
        enabledNow <<= 1;
        if (ifEnabled(widget)) {
            enabledNow |= 1;
            widget->refresh();
        }
    }
    if (std::exchange(enabledWidgets_, enabledNow) != enabledNow)
        invalidateLayout();
}

// Updates the list in place, comparing position by position, so a new order counts as a change
// too. If B of A, B, C goes inactive, slot 1 turns from B to C and the list shrinks to two.
void RectTransform::gatherChildren() {
    std::size_t count = 0;
    bool changed = false;
    for (SceneObject* child : object().children()) {
        if (!child->activeSelf())
            continue;
        if (count == children_.size())
            children_.emplace_back();
        Ref<RectTransform>& known = children_[count++];
        if (!known || &known->object() != child) {
            known = of(*child);
            changed = true;
        }
    }
    // Losing the last child alters no slot; only the count shows it.
    if (changed || count != children_.size()) {
        children_.resize(count);
        invalidateLayout();
    }
}

// Climbs to the root, since the size of each outer rectangle may rest on this one. Descendants
// keep their results.
void RectTransform::invalidateLayout() {
    for (RectTransform* rect = this; rect; rect = rect->parent()) {
        rect->preferredWidth_.reset();
        rect->heightForWidth_.reset();
        rect->arrangedFor_.reset();
    }
}

float RectTransform::preferredWidth() {
    if (!preferredWidth_) {
        const float asked = limits().preferredWidth;
        preferredWidth_ = limits().limitWidth(
            asked >= 0 ? asked : largestContent(widgets_, [](Widget& widget) { return widget.contentWidth(); }));
    }
    return *preferredWidth_;
}

// Remembers one pair, the width in x and its height in y. Asking for another width measures again
// and replaces the pair.
float RectTransform::preferredHeight(float width) {
    if (!heightForWidth_ || heightForWidth_->x != width) {
        const float asked = limits().preferredHeight;
        const auto measure = [width](Widget& widget) { return widget.contentHeight(width); };
        heightForWidth_ = Vec2(width, limits().limitHeight(asked >= 0 ? asked : largestContent(widgets_, measure)));
    }
    return heightForWidth_->y;
}

// A box at (10, 20) of size (100, 40) with a central pivot puts the object at (60, 40). Recording
// that in `placedAt_` keeps `placeByAnchors` from taking it for a move made elsewhere.
void RectTransform::place(const Rect& box) {
    size_ = box.size();
    placedAt_ = box.min + size_ * pivot;
    object().setLocalPosition(placedAt_);
}

Rect RectTransform::anchorBox(const Rect& parentRect) const {
    return {parentRect.min + parentRect.size() * anchorMin, parentRect.min + parentRect.size() * anchorMax};
}

// Solves the placing formula of `placeByAnchors` for `anchoredPosition`.
void RectTransform::adoptPosition(const Rect& anchors) {
    placedAt_ = object().localPosition();
    anchoredPosition = placedAt_ - (anchors.min + anchors.size() * pivot);
}

void RectTransform::placeByAnchors(const Rect& parentRect) {
    for (const Ref<Widget>& widget : widgets_)
        if (ifEnabled(widget))
            widget->beforePlacing(parentRect.size());
    const Rect anchors = anchorBox(parentRect);
    // A position other than the one last written was set directly on the object. It must be
    // adopted before `placedAt_` is computed below, or the move would be undone.
    if (Vec2(object().localPosition()) != placedAt_)
        adoptPosition(anchors);

    const FitToContent* fit = ifEnabled(fit_);
    // Where the anchors coincide the content decides the size; where they stretch, it can only
    // shrink it. Stretched to 300, a wish of 180 gives 180 and one of 420 gives 300. It reads
    // `size_`, which therefore has to be set first.
    const auto fitted = [&](int axis, float preferred) {
        return anchorMin[axis] == anchorMax[axis] ? preferred : std::min(size_[axis], preferred);
    };
    size_ = glm::max(anchors.size() + sizeDelta, Vec2(0));
    size_.x = limits().limitWidth(fit && fit->width ? fitted(0, preferredWidth()) : size_.x);
    // The height comes second because it is measured for the final width.
    size_.y = limits().limitHeight(fit && fit->height ? fitted(1, preferredHeight(size_.x)) : size_.y);
    placedAt_ = anchors.min + anchors.size() * pivot + anchoredPosition;
    object().setLocalPosition(placedAt_);
}

void RectTransform::arrange() {
    LayoutGroup* group = ifEnabled(group_);
    // `invalidateLayout` empties `arrangedFor_`, so a group works again after a change inside it
    // or when its own rectangle differs.
    if (group && std::exchange(arrangedFor_, rect()) != rect())
        group->arrange();
    for (const Ref<RectTransform>& child : children_) {
        if (!group || child->limits().ignoreLayout)
            child->placeByAnchors(rect());
        child->arrange();
    }
    for (const Ref<Widget>& widget : widgets_)
        if (ifEnabled(widget))
            widget->placed();
}

// Lets a widget change its anchored position in `placed` and have it count in the same frame. Only
// this rectangle is computed again, and the root has nothing to be placed in.
void RectTransform::placeAgain() {
    if (const RectTransform* outer = parent())
        placeByAnchors(outer->rect());
}

void RectTransform::inherit(const InheritedState& outer, std::vector<Ref<RectTransform>>& shown) {
    // A disabled canvas hides its whole branch: nothing below it is added to `shown`.
    if (canvas_ && !canvas_->enabled())
        return;
    inherited_ = outer;
    if (canvas_)
        inherited_.sortingOrder = canvas_->sortingOrder.value_or(outer.sortingOrder);
    // What is painted in another order cannot be in the same picture.
    if (inherited_.sortingOrder != outer.sortingOrder)
        inherited_.snapshot = nullptr;
    // Comes after the reset above, so a rectangle's own snapshot holds even where the sorting
    // order changes.
    if (Snapshot* snapshot = ifEnabled(snapshot_))
        inherited_.snapshot = snapshot;
    if (control_)
        inherited_.control = control_;
    // Opacities multiply, 0.5 inside 0.5 giving 0.25, and a flag that is false stays false for all
    // below.
    if (const CanvasGroup* group = ifEnabled(canvasGroup_)) {
        inherited_.alpha *= clamp01(group->alpha);
        inherited_.interactable &= group->interactable;
        inherited_.blocksRaycasts &= group->blocksRaycasts;
    }
    shownInLayout_ = service<Interface>().layoutCount();
    shown.emplace_back(this);

    // A mask clips the children but not its own rectangle, so the narrower clip goes only into the
    // copy handed down.
    InheritedState inner = inherited_;
    if (ifEnabled(mask_))
        inner.clip = outer.clip ? intersection(*outer.clip, screenRect()) : screenRect();
    for (const Ref<RectTransform>& child : children_)
        child->inherit(inner, shown);
}

}  // namespace tq
