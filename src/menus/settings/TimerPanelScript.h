/*
 * Declares the section of three buttons for the stopwatch's mode, whose handler stores the mode
 * and refreshes the highlight.
 */
#pragma once

#include "core/settings/Options.h"
#include "menus/settings/SettingsSection.h"

namespace tq {

/// When the stopwatch shows.
class TimerPanelScript : public ChoiceSection {
public:
    Ref<Text> TimerText;
    Ref<Button> OnReplayButton, AlwaysButton, NeverButton;

    void TimerModeChange(TimerMode mode);

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;
};

}  // namespace tq
