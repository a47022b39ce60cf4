#pragma once

#include "platform/ui/events/PointerHandler.h"

namespace tq {

class Scrollbar;

/// Moves `content` within its parent, by wheel, by dragging with inertia, and to follow the focus.
/// The content is anchored to the upper left, so that an `anchoredPosition` of zero is its beginning.
/// In a layout group the view asks for the content's size.
class ScrollView : public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    bool snapToPages = false;  ///< It comes to rest at whole multiples of its own size.

    void fields(Fields& f) override;

    /// How far the content can move on each axis, in canvas units.
    Vec2 range() const;

    /// How far it has moved from the beginning, rightwards and downwards through the content.
    Vec2 offset() const;
    void setOffset(Vec2 offset);

    /// Moves as little as shows all of `target`, gliding unless told otherwise. It acts in the next layout.
    void reveal(RectTransform& target, bool instantly = false);

    /// Stops it if it still runs on from a flick, and says whether it did.
    bool catchFlick();

    void onInitializePotentialDrag(const PointerEvent& event) override;
    bool takesDrag(const PointerEvent&) const override { return range() != Vec2(0); }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool onScroll(Vec2 notches) override;

    float contentWidth() override;
    float contentHeight(float width) override;
    void placed() override;

private:
    Vec2 axes() const { return {horizontal, vertical}; }
    Vec2 viewSize() const;
    Vec2 limited(Vec2 offset) const { return glm::clamp(offset, Vec2(0), range()); }
    Vec2 offsetShowing(const RectTransform& target) const;
    Vec2 nearestPage(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void takeRequests();
    void coast(float seconds);

    Vec2 velocity_;
    std::optional<Vec2> destination_;
    Ref<RectTransform> toReveal_;
    bool revealInstantly_ = false;
    bool dragging_ = false;
    int movedInFrame_ = -2;
};

/// Has every scroll view around `target` reveal it.
void scrollIntoView(RectTransform& target, bool instantly = false);

}  // namespace tq
