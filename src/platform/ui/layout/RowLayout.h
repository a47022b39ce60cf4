#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace tq {

/// Left to right. In a narrow row the children shrink towards their minimum widths, the flexible ones first.
class RowLayout final : public LayoutGroup {
public:
    bool stretch = false;  ///< The children are as high as the row.

    RowLayout() { align = {0, 0.5f}; }
    void fields(Fields& f) override;

private:
    float widthOf(Items items) const override;
    float heightOf(Items items, float width) const override;
    void place(Items items, const Rect& area) const override;
    std::vector<float> widths(Items items, float width) const;
};

}  // namespace tq
