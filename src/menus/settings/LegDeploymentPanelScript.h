#pragma once

#include "core/settings/Options.h"
#include "menus/settings/SettingsSection.h"

namespace tq {

/// When the rocket's legs swing out.
class LegDeploymentPanelScript : public ChoiceSection {
public:
    Ref<Text> LegDeploymentText;
    Ref<Button> LegDeploymentHintButton, AutoButton, ManualButton, AutoAboveLandingSiteButton;

    void SetLegDeployment(LegDeployment legDeployment);

    /// Explains the current choice in a toast.
    static void LegDeploymentHintButtonTouched();

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;

private:
    void Init() override;
};

}  // namespace tq
