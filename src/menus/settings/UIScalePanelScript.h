#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// The size of the whole interface.
class UIScalePanelScript : public SettingsSection {
public:
    int numberOfSteps = 10;

    Ref<Text> UIScaleText;
    Ref<Slider> UIScaleSlider;
    Ref<Button> UIScaleDecreaseButton, UIScaleIncreaseButton;

    void ChangeUIScaleStep(bool increase);
    void UIScaleSliderValueChanged();

    /// A stored size that lies between two steps snaps to the nearer one.
    void SetUIScaleSlider();

    void SetStrings() override;
    void showRecord() override { SetUIScaleSlider(); }
    void fields(Fields& f) override;

private:
    void Init() override;
};

}  // namespace tq
