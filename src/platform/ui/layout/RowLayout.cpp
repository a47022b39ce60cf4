/*
 * Sets children side by side and shares the row's width among them. `widths` turns each child's
 * preferred width and limits into claims and lets `shareRoom` settle them. `heightOf` and `place`
 * both start from its result, because a child's preferred height depends on the width it really
 * gets.
 */
#include "platform/ui/layout/RowLayout.h"

#include "platform/scene/Fields.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/ShareRoom.h"

#include <numeric>

namespace tq {

REGISTER_COMPONENT(RowLayout);

void RowLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    FIELDS(f, stretch);
}

float RowLayout::widthOf(Items items) const {
    float width = -spacing;
    for (RectTransform* item : items)
        width += item->preferredWidth() + spacing;
    return width;
}

float RowLayout::heightOf(Items items, float width) const {
    const std::vector<float> shares = widths(items, width);
    float height = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        height = std::max(height, items[i]->preferredHeight(shares[i]));
    return height;
}

void RowLayout::place(Items items, const Rect& area) const {
    const Vec2 room = area.size();
    const std::vector<float> shares = widths(items, room.x);
    // The sum starts with the gaps between the children. `size() - 1` relies on the list not being
    // empty.
    const float used = std::accumulate(shares.begin(), shares.end(), spacing * float(items.size() - 1));
    float x = area.min.x + (room.x - used) * align.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutElement& limits = items[i]->limits();
        const bool fills = stretch || limits.flexibleHeight > 0;
        // The child's own limits come last, so a minimum height holds even where the row is lower.
        const float height =
            limits.limitHeight(fills ? room.y : std::min(room.y, items[i]->preferredHeight(shares[i])));
        const Vec2 corner(x, area.min.y + (room.y - height) * align.y);
        items[i]->place({corner, corner + Vec2(shares[i], height)});
        x += shares[i] + spacing;
    }
}

std::vector<float> RowLayout::widths(Items items, float width) const {
    std::vector<Claim> claims;
    for (RectTransform* item : items) {
        const LayoutElement& limits = item->limits();
        claims.push_back({item->preferredWidth(), limits.minWidth, limits.maxWidth, limits.flexibleWidth});
    }
    // The claims cover the children alone, so the gaps come off first.
    const float room = width - spacing * float(items.size() - 1);
    // Still too wide after the flexible children have shrunk: now every child gives way in
    // proportion to its length, down to its minimum. Inflexible widths of 90 and 30 in a room of
    // 80 are 40 too long; they give up 30 and 10 and end at 60 and 20.
    if (shareRoom(claims, room) < 0) {
        for (Claim& claim : claims)
            claim.flexibility = claim.length;
        shareRoom(claims, room);
    }
    std::vector<float> shares;
    shares.reserve(claims.size());
    for (const Claim& claim : claims)
        shares.push_back(claim.length);
    return shares;
}

}  // namespace tq
