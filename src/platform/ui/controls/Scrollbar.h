#pragma once

#include "platform/ui/controls/Selectable.h"

namespace tq {

/// A vertical scroll bar. Only the pointer works it.
class Scrollbar final : public Selectable {
public:
    Ref<RectTransform> handle;
    float size = 1;  ///< The part of the content that shows; at 1 the handle is hidden.

    Signal<float> onValueChanged;

    Scrollbar() { navigable = false; }
    void fields(Fields& f) override;

    /// 0 is the bottom and 1 the top.
    float value() const { return value_; }
    void setValue(float value);

    bool isRaycastTarget() const override { return size < 1; }
    void onPointerDown(const PointerEvent& event) override;
    bool takesDrag(const PointerEvent&) const override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    friend class ScrollView;

    /// Follows the view, and tells nobody.
    void show(float value, float visiblePart);
    float handleLength() const;
    float heightOf(const PointerEvent& event) const;

    float value_ = 1;
    float grip_ = 0;                  ///< Where the handle is held, as a part of the bar's length.
    std::optional<float> requested_;  ///< A value that the view has yet to go to.
};

}  // namespace tq
