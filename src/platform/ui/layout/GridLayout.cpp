/*
 * Lays children out in a grid of equal columns whose number follows from the width at hand.
 * Measuring and placing both go through `rows`, which splits the items and sizes the cells, so the
 * height reported for a width matches what `place` later uses. Nothing is kept between calls; each
 * one computes the rows anew.
 */
#include "platform/ui/layout/GridLayout.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

std::size_t dividedRoundingUp(std::size_t count, std::size_t by) {
    return (count + by - 1) / by;
}

}  // namespace

REGISTER_COMPONENT(GridLayout);

void GridLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    FIELDS(f, maxColumns, minCellWidth, cellAspect, fillLastRow);
    if (maxColumns < 1)
        fail("a grid needs a column");
}

// Each cell brings one spacing with it, and the last one is taken off again; the other sums here
// use the same trick.
float GridLayout::widthOf(Items items) const {
    return float(std::min(items.size(), std::size_t(maxColumns))) * (narrowestCell(items) + spacing) - spacing;
}

float GridLayout::heightOf(Items items, float width) const {
    float height = -spacing;
    for (const Row& row : rows(items, width))
        height += row.cell.y + spacing;
    return height;
}

void GridLayout::place(Items items, const Rect& area) const {
    const Vec2 room = area.size();
    // y grows upwards, so `top` is where the first row begins. With 100 of room, 60 of content and
    // an `align.y` of 0.5 it lies 20 below the upper edge.
    float top = area.max.y - (room.y - heightOf(items, room.x)) * (1 - align.y);
    for (const Row& row : rows(items, room.x)) {
        const float used = float(row.items.size()) * (row.cell.x + spacing) - spacing;
        Vec2 corner(area.min.x + (room.x - used) * align.x, top - row.cell.y);
        for (RectTransform* item : row.items) {
            item->place({corner, corner + row.cell});
            corner.x += row.cell.x + spacing;
        }
        top -= row.cell.y + spacing;
    }
}

// The floor of 1 keeps the divisor in `rows` above zero when the children have no width.
float GridLayout::narrowestCell(Items items) const {
    float width = std::max(minCellWidth, 1.f);
    if (minCellWidth <= 0)
        for (RectTransform* item : items)
            width = std::max(width, item->preferredWidth());
    return width;
}

std::vector<GridLayout::Row> GridLayout::rows(Items items, float width) const {
    constexpr float roundingSlack = 0.01f;
    // At exactly the width that `widthOf` asks for, this comes to a whole number; the slack keeps
    // a rounding error from costing a column.
    const float fitting = (width + spacing + roundingSlack) / (narrowestCell(items) + spacing);
    const auto mostColumns = std::size_t(fitting >= 1 ? std::min(fitting, float(maxColumns)) : 1);
    // First the fewest rows, then the fewest columns that fill them: with five items and room for
    // four columns, two rows and so three columns, giving 3 + 2 instead of 4 + 1. An empty list
    // would divide by zero.
    const std::size_t columns = dividedRoundingUp(items.size(), dividedRoundingUp(items.size(), mostColumns));

    std::vector<Row> rows;
    for (std::size_t first = 0; first < items.size(); first += columns) {
        Row& row = rows.emplace_back(Row{items.subspan(first, std::min(columns, items.size() - first))});
        // For a width of 320, a spacing of 10 and three columns: 330 / 3 - 10 = 100. A last row of
        // two that widens gets 330 / 2 - 10 = 155 for each cell.
        row.cell.x = (width + spacing) / float(fillLastRow ? row.items.size() : columns) - spacing;
        for (RectTransform* item : row.items)
            row.cell.y =
                std::max(row.cell.y, cellAspect > 0 ? row.cell.x / cellAspect : item->preferredHeight(row.cell.x));
    }
    return rows;
}

}  // namespace tq
