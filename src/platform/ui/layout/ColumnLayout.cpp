/*
 * Stacks items from the top down. Measuring and placing both take an item's width from `widthIn`,
 * because its height may depend on it. `place` then lets `shareRoom` settle the heights.
 */
#include "platform/ui/layout/ColumnLayout.h"

#include "platform/scene/Fields.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/ShareRoom.h"

namespace tq {

REGISTER_COMPONENT(ColumnLayout);

void ColumnLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    FIELDS(f, stretch);
}

float ColumnLayout::widthOf(Items items) const {
    float width = 0;
    for (RectTransform* item : items)
        width = std::max(width, item->preferredWidth());
    return width;
}

float ColumnLayout::heightOf(Items items, float width) const {
    // Makes up for the one gap too many that the loop adds: three items of 20 with a spacing of 5
    // give -5 + 75 = 70.
    float height = -spacing;
    for (RectTransform* item : items)
        height += item->preferredHeight(widthIn(*item, width)) + spacing;
    return height;
}

void ColumnLayout::place(Items items, const Rect& area) const {
    const Vec2 room = area.size();
    std::vector<Claim> claims;
    for (RectTransform* item : items) {
        const LayoutElement& limits = item->limits();
        claims.push_back(
            {item->preferredHeight(widthIn(*item, room.x)), limits.minHeight, limits.maxHeight, limits.flexibleHeight});
    }
    const float spare = shareRoom(claims, room.y - spacing * float(items.size() - 1));
    // An `align.y` of 1 leaves the spare room below the items, 0 above them.
    float top = area.max.y - spare * (1 - align.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size(widthIn(*items[i], room.x), claims[i].length);
        const Vec2 corner(area.min.x + (room.x - size.x) * align.x, top - size.y);
        items[i]->place({corner, corner + size});
        top -= size.y + spacing;
    }
}

float ColumnLayout::widthIn(RectTransform& item, float columnWidth) const {
    const bool fills = stretch || item.limits().flexibleWidth > 0;
    // The item's own limits are applied last, so they hold even when it is stretched.
    return item.limits().limitWidth(fills ? columnWidth : std::min(columnWidth, item.preferredWidth()));
}

}  // namespace tq
