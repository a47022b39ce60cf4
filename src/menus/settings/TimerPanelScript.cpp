/*
 * Lets the player choose whether the stopwatch shows on replays, always or never. The base class
 * wires and highlights the buttons from choices(), and a press stores its mode in the global
 * record.
 */
#include "menus/settings/TimerPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TimerPanelScript);

void TimerPanelScript::fields(Fields& f) {
    FIELDS(f, TimerText, OnReplayButton, AlwaysButton, NeverButton);
}

std::vector<ChoiceSection::Choice> TimerPanelScript::choices() {
    const auto mode = [this](Ref<Button> button, const std::string& caption, TimerMode value) {
        return choice(button, caption, value, game().global.timerMode, &TimerPanelScript::TimerModeChange);
    };
    // Each row ties a button to its caption and mode, so the order here does not affect what a
    // button stores.
    return {mode(OnReplayButton, L::onReplay, TimerMode::OnReplays), mode(AlwaysButton, L::always, TimerMode::Always),
            mode(NeverButton, L::never, TimerMode::Never)};
}

void TimerPanelScript::SetStrings() {
    setTitle(TimerText, L::timer);
    ChoiceSection::SetStrings();
}

void TimerPanelScript::TimerModeChange(TimerMode mode) {
    // Stored first, because the highlight is derived from the record.
    game().global.timerMode = mode;
    SetButtonsChosenStyle();
}

}  // namespace tq
