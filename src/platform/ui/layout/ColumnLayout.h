#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace tq {

/// Top to bottom.
class ColumnLayout final : public LayoutGroup {
public:
    bool stretch = true;  ///< The children are as wide as the column.

    ColumnLayout() { align = {0.5f, 1}; }
    void fields(Fields& f) override;

private:
    float widthOf(Items items) const override;
    float heightOf(Items items, float width) const override;
    void place(Items items, const Rect& area) const override;
    float widthIn(RectTransform& item, float columnWidth) const;
};

}  // namespace tq
