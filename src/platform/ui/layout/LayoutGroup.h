#pragma once

#include "platform/ui/Widget.h"

namespace tq {

/// Places its object's active children, whose anchors then mean nothing.
class LayoutGroup : public Widget {
public:
    Insets padding;
    float spacing = 0;
    Vec2 align{0, 1};  ///< Where spare room leaves the children: (0, 1) is the upper left, (0.5, 0.5) the middle.

    void fields(Fields& f) override;
    void refresh() override;
    float contentWidth() final;
    float contentHeight(float width) final;

    void arrange();

protected:
    using Items = std::span<RectTransform* const>;

    // These know nothing of the padding, and never get an empty list.
    virtual float widthOf(Items items) const = 0;
    virtual float heightOf(Items items, float width) const = 0;
    virtual void place(Items items, const Rect& area) const = 0;

private:
    std::vector<RectTransform*> items() const;

    std::tuple<Insets, float, Vec2> seen_;
};

}  // namespace tq
