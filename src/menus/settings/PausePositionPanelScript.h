/*
 * Declares a choice section that stores the pause button's corner, with a static caption lookup
 * that can be used without an instance and a press handler that choices() binds to each button.
 */
#pragma once

#include "core/settings/Options.h"
#include "menus/settings/SettingsSection.h"

namespace tq {

/// The corner in which the pause button stands.
class PausePositionPanelScript : public ChoiceSection {
public:
    Ref<Text> PauseButtonPositionText;
    Ref<Button> PauseTopLeftButton, PauseTopRightButton, PauseBottomLeftButton, PauseBottomRightButton;

    static std::string captionOf(ButtonPosition position);

    void PausePositionButtonTouched(ButtonPosition buttonPosition);

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;
};

}  // namespace tq
