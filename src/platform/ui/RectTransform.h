#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Insets.h"

#include <optional>
#include <span>

namespace tq {

class Canvas;
class CanvasGroup;
class FitToContent;
class LayoutElement;
class LayoutGroup;
class Mask;
class Selectable;
class Snapshot;
class Widget;

/// What a rectangle takes over from those around it, as of the last layout.
struct InheritedState {
    Ref<Canvas> canvas;        ///< The outermost.
    Ref<Selectable> control;   ///< The nearest, which may be on the object itself.
    Ref<Snapshot> snapshot;    ///< The nearest that keeps it, which may be on the object itself.
    std::optional<Rect> clip;  ///< In screen pixels.
    float alpha = 1;
    int sortingOrder = 0;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The rectangle of an interface object, in canvas units with y up. It sets the x and y of its object's position,
/// and turns a position that others set into `anchoredPosition`. Rotation and scale work about the pivot.
/// Below a screen canvas, world units are pixels.
/// An object below a canvas that has none gets one that fills its parent.
///
/// Scene files may write `anchor` for both anchors and the pivot, and `margin` (`Insets`) for `setMargin`.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0};  ///< In the parent: (0, 0) is its lower left corner and (1, 1) its upper right.
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;  ///< Of the pivot, from the same point of the anchors' box.
    Vec2 sizeDelta;         ///< Added to the anchors' box: the size itself where the anchors coincide.

    /// The object's own, which is added if need be.
    static RectTransform& of(SceneObject& object);

    void fields(Fields& f) override;

    /// Sets both anchors and the pivot.
    void setAnchor(Vec2 point) { anchorMin = anchorMax = pivot = point; }

    /// Keeps the edges this far inside the anchors' box.
    void setMargin(const Insets& margin);

    /// Changes `anchoredPosition` so that the pivot lies at this world point, at once.
    void moveTo(Vec2 worldPoint);

    // As of the last layout, which runs late in each frame; `layOutInterface` runs it at once.

    Vec2 size() const { return size_; }

    /// In its own coordinates, whose origin is the pivot.
    Rect rect() const { return {-pivot * size_, (1.f - pivot) * size_}; }

    /// The upright box around it, in screen pixels.
    Rect screenRect() const;

    /// A screen pixel in its own coordinates.
    Vec2 fromScreen(Vec2 pixel) const;

    const InheritedState& inherited() const { return inherited_; }

    /// Whether it is active and took part in the last layout.
    bool isShown() const;

    // For widgets and layout groups.

    float preferredWidth();
    float preferredHeight(float width);

    /// The preferred size of this rectangle, and so of those around it, may have changed.
    void invalidateLayout();

    /// Puts it at `box`, in the parent's coordinates.
    void place(const Rect& box);

    /// Places it by its anchors at once. What lies inside it follows in the next layout.
    void placeAgain();

    RectTransform* parent() const;

    /// The control on this very object, or null.
    Selectable* control() const { return control_.get(); }
    std::span<const Ref<Widget>> widgets() const { return widgets_; }

    /// Its `LayoutElement`, or one that asks for nothing.
    const LayoutElement& limits() const;

private:
    friend class Interface;
    friend class LayoutGroup;

    void gather();
    void findWidgets();
    void refreshWidgets();
    void gatherChildren();
    Rect anchorBox(const Rect& parentRect) const;
    void adoptPosition(const Rect& anchors);
    void placeByAnchors(const Rect& parentRect);
    void arrange();
    void inherit(const InheritedState& outer, std::vector<Ref<RectTransform>>& shown);

    Vec2 size_;
    Vec2 placedAt_;
    InheritedState inherited_;
    unsigned shownInLayout_ = 0;

    std::vector<Ref<RectTransform>> children_;  ///< The active ones.
    std::vector<Ref<Widget>> widgets_;
    Ref<Component> lastComponent_;      ///< Tells when components were added.
    std::uint64_t enabledWidgets_ = 0;  ///< One bit for each.
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> canvasGroup_;
    Ref<FitToContent> fit_;
    Ref<LayoutElement> element_;
    Ref<LayoutGroup> group_;
    Ref<Mask> mask_;
    Ref<Selectable> control_;
    Ref<Snapshot> snapshot_;

    std::optional<float> preferredWidth_;
    std::optional<Vec2> heightForWidth_;
    std::optional<Rect> arrangedFor_;  ///< The rectangle in which the group last placed the children.
};

/// Places all widgets now, for code that needs the size of something it has just made or changed.
void layOutInterface();

}  // namespace tq
