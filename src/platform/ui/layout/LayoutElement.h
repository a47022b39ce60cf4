#pragma once

#include "platform/ui/Widget.h"

#include <array>

namespace tq {

/// Says how much room an object wants in a layout group. The minimum and maximum hold for anchored objects too.
class LayoutElement final : public Widget {
public:
    static constexpr float unlimited = 1e9f;

    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = unlimited;
    float maxHeight = unlimited;
    float preferredWidth = -1;  ///< Negative: that of the content.
    float preferredHeight = -1;
    float flexibleWidth = 0;    ///< Its share of a row's spare room.
    float flexibleHeight = 0;   ///< Its share of a column's spare room. Only such objects shrink in a short column.
    bool ignoreLayout = false;  ///< It is placed by its anchors, though its parent has a group.

    /// Scene files may write `width` or `height` for a minimum, maximum and preferred size in one.
    void fields(Fields& f) override;
    void refresh() override;

    float limitWidth(float width) const { return clampTo(width, minWidth, maxWidth); }
    float limitHeight(float height) const { return clampTo(height, minHeight, maxHeight); }

private:
    std::array<float, 9> seen_{};
};

}  // namespace tq
