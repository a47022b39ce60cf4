/*
 * Turns anchors, margins and world positions into a rectangle's stored offset and size, and
 * converts between its own coordinates and screen pixels. The conversions use the size and the
 * canvas of the last layout; before a canvas is known, world units are taken as pixels.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/layout/LayoutElement.h"

namespace tq {

REGISTER_COMPONENT(RectTransform);

RectTransform& RectTransform::of(SceneObject& object) {
    RectTransform* found = object.find<RectTransform>();
    return found ? *found : object.add<RectTransform>();
}

void RectTransform::fields(Fields& f) {
    std::optional<Vec2> anchor;
    std::optional<Insets> margin;
    // The order matters: `anchor` comes first, so that the single fields after it can refine it,
    // and `margin` waits for the final pivot, from which its offset is computed.
    FIELDS(f, anchor, margin);
    if (anchor)
        setAnchor(*anchor);
    FIELDS(f, anchorMin, anchorMax, pivot);
    if (margin)
        setMargin(*margin);
    FIELDS(f, anchoredPosition, sizeDelta);
}

void RectTransform::setMargin(const Insets& margin) {
    // With 10 at the left, 30 at the right and a pivot of 0.5, the width changes by -40 and the
    // pivot moves by 10 - 20 = -10. In a parent 200 wide, the edges then lie at 10 and 170.
    sizeDelta = -margin.total();
    anchoredPosition = Vec2(margin.left, margin.bottom) + sizeDelta * pivot;
}

void RectTransform::moveTo(Vec2 worldPoint) {
    object().setPosition(worldPoint);
    // Without a parent rectangle there are no anchors to measure from, and only the object moves.
    if (const RectTransform* outer = parent())
        adoptPosition(anchorBox(outer->rect()));
}

Rect RectTransform::screenRect() const {
    const Rect own = rect();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // since rotation can make any of them the outermost.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
        const Vec3 inWorld = object().toWorld(Vec3(corner, 0));
        const Vec2 pixel = inherited_.canvas ? inherited_.canvas->toScreen(inWorld) : Vec2(inWorld);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

Vec2 RectTransform::fromScreen(Vec2 pixel) const {
    // A pixel alone fixes no depth, so the point is sought at the object's own z.
    const float z = object().position().z;
    return object().toLocal(inherited_.canvas ? inherited_.canvas->fromScreen(pixel, z) : Vec3(pixel, z));
}

bool RectTransform::isShown() const {
    return object().activeInHierarchy() && inherited_.canvas && shownInLayout_ == service<Interface>().layoutCount();
}

RectTransform* RectTransform::parent() const {
    return object().parent() ? object().parent()->find<RectTransform>() : nullptr;
}

const LayoutElement& RectTransform::limits() const {
    // A shared default spares callers a test for null, and stands in for a disabled element as
    // well.
    static const LayoutElement none;
    return element_ && element_->enabled() ? *element_ : none;
}

}  // namespace tq
