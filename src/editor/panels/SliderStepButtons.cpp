#include "editor/panels/PanelWidgets.h"

namespace tq {

/// Lets the two buttons of a slider row step its slider, as the arrow keys do.
class SliderStepButtons final : public Component {
public:
    Ref<Slider> slider;
    Ref<Button> decrease, increase;

    void fields(Fields& f) override { FIELDS(f, slider, decrease, increase); }

private:
    void awake() override {
        onPress(*this, *decrease, [this] { slider->onMove({-1, 0}); });
        onPress(*this, *increase, [this] { slider->onMove({1, 0}); });
    }
};

REGISTER_COMPONENT(SliderStepButtons);

}  // namespace tq
