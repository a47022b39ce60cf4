/*
 * Sets the interface scale with a stepped slider and two step buttons. Buttons and dragging both
 * end in the slider's change handler, which stores the normalized position and applies it.
 */
#include "menus/settings/UIScalePanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"

namespace tq {

REGISTER_COMPONENT(UIScalePanelScript);

void UIScalePanelScript::fields(Fields& f) {
    FIELDS(f, UIScaleText, UIScaleSlider, UIScaleDecreaseButton, UIScaleIncreaseButton);
}

void UIScalePanelScript::Init() {
    UIScaleSlider->wholeNumbers = true;
    // With 10 steps the slider runs from 0 to 9, so a move of 1 changes the stored scale by 1/9.
    UIScaleSlider->setRange(0, float(numberOfSteps - 1));
    connectSteps(*UIScaleDecreaseButton, *UIScaleIncreaseButton,
                 [this](bool increase) { ChangeUIScaleStep(increase); });
    UIScaleSlider->onValueChanged.connect(*this, [this](float) {
        UIScaleSliderValueChanged();
        // Scrolls after the new scale is applied, to bring the slider into view in the resized
        // layout.
        scrollIntoView(UIScaleSlider->rectTransform(), true);
    });
}

void UIScalePanelScript::SetStrings() {
    setTitle(UIScaleText, L::uiSize);
}

void UIScalePanelScript::SetUIScaleSlider() {
    // A stored 0.7 becomes 0.7 * 9 = 6.3, which snaps to 6. The silent set avoids the scrolling in
    // the handler, so the next call applies the scale directly and writes 6/9 back to the record.
    UIScaleSlider->setValueWithoutNotify(clamp01(game().global.uiScale) * UIScaleSlider->maxValue());
    UIScaleSliderValueChanged();
}

void UIScalePanelScript::ChangeUIScaleStep(bool increase) {
    UIScaleSlider->setValue(UIScaleSlider->value() + (increase ? 1.f : -1.f));
}

void UIScalePanelScript::UIScaleSliderValueChanged() {
    game().global.uiScale = UIScaleSlider->normalizedValue();
    game().SetUIScale();
}

}  // namespace tq
