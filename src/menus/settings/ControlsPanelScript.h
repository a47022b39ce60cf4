#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// Which side fires which engine.
class ControlsPanelScript : public ChoiceSection {
public:
    Ref<Text> ControlsText;
    Ref<Button> ControlsHintButton, ControlsNormalButton, ControlsInverseButton;

    /// "inverse=True" or "inverse=False": how analytics learn of the stored choice.
    static std::string analyticsParameter();

    void ControlsNormalInverseButtonTouched(bool normal);

    /// Explains the current choice in a toast.
    static void ControlsHintButtonTouched();

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;

private:
    void Init() override;
};

}  // namespace tq
