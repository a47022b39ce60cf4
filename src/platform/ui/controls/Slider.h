#pragma once

#include "platform/ui/controls/Selectable.h"

namespace tq {

/// A horizontal slider. While it has the focus, left and right change its value.
class Slider final : public Selectable {
public:
    Ref<RectTransform> fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Its anchors follow the value across its parent, which is the track.
    bool wholeNumbers = false;
    float keyStep = 0;  ///< What a key adds; 0 means a twentieth of the range, and at least 1 for whole numbers.

    /// For every change, by the player or by code; never for the value that it already has.
    Signal<float> onValueChanged;

    /// Scene files also set `minValue`, `maxValue` and `value`.
    void fields(Fields& f) override;

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }

    /// 0 at the minimum and 1 at the maximum.
    float normalizedValue() const { return inverseLerp(minValue_, maxValue_, value_); }

    // Each keeps the value within the range.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    void setMinValue(float minValue) { setRange(minValue, maxValue_); }
    void setMaxValue(float maxValue) { setRange(minValue_, maxValue); }
    void setRange(float minValue, float maxValue);

    bool onMove(IVec2 direction) override;
    void onPointerDown(const PointerEvent& event) override;
    void onClicked(const PointerEvent& event) override;
    void onInitializePotentialDrag(const PointerEvent& event) override;
    bool takesDrag(const PointerEvent& event) const override;
    void onDrag(const PointerEvent& event) override;
    void refresh() override;

private:
    void follow(const PointerEvent& event);

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;

    /// Where the track lay on screen at the press. A drag keeps to that, even if its value moves the slider itself.
    Rect pressedTrack_;
};

}  // namespace tq
