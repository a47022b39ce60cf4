#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace tq {

/// Equally wide cells that fill the width, in as many columns as fit, and in rows as even as can be:
/// four children that do not fit side by side stand two by two.
class GridLayout final : public LayoutGroup {
public:
    int maxColumns = 99;
    float minCellWidth = 0;    ///< 0: the widest child's preferred width.
    float cellAspect = 0;      ///< Width over height; 0: each row is as high as its highest child.
    bool fillLastRow = false;  ///< The cells of a short last row widen.

    void fields(Fields& f) override;

private:
    float widthOf(Items items) const override;
    float heightOf(Items items, float width) const override;
    void place(Items items, const Rect& area) const override;

    struct Row {
        Items items;
        Vec2 cell;
    };
    float narrowestCell(Items items) const;
    std::vector<Row> rows(Items items, float width) const;
};

}  // namespace tq
