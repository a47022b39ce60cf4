/*
 * Lets the player choose between the usual and the inverse steering and explains the current one
 * in a toast. The record holds `controlsInverse`, while the buttons carry its opposite, `normal`,
 * so the flag is negated both when it is read for choices() and when a touch stores it.
 */
#include "menus/settings/ControlsPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(ControlsPanelScript);

void ControlsPanelScript::fields(Fields& f) {
    FIELDS(f, ControlsText, ControlsHintButton, ControlsNormalButton, ControlsInverseButton);
}

void ControlsPanelScript::Init() {
    // This override replaces the base's Init(), so the base's share of the set-up has to be called
    // by name.
    ChoiceSection::Init();
    ControlsHintButton->onClick.connect(*this, ControlsHintButtonTouched);
}

std::vector<ChoiceSection::Choice> ControlsPanelScript::choices() {
    const bool normal = !game().global.controlsInverse;
    const auto touched = &ControlsPanelScript::ControlsNormalInverseButtonTouched;
    // Each choice carries its own value and then the current one: with `controlsInverse` false,
    // `normal` is true and matches the first button.
    return {choice(ControlsNormalButton, L::usualControls, true, normal, touched),
            choice(ControlsInverseButton, L::inverse, false, normal, touched)};
}

void ControlsPanelScript::SetStrings() {
    setTitle(ControlsText, L::controls);
    ChoiceSection::SetStrings();
}

std::string ControlsPanelScript::analyticsParameter() {
    return game().global.controlsInverse ? "inverse=True" : "inverse=False";
}

void ControlsPanelScript::ControlsNormalInverseButtonTouched(bool normal) {
    // Must come before the event and the restyling, as analyticsParameter() and choices() both
    // read the record.
    game().global.controlsInverse = !normal;
    game().gaLogEvent("ChangeControlsTo", analyticsParameter(), std::int64_t{1});
    MusicManager::playClick();
    SetButtonsChosenStyle();
}

void ControlsPanelScript::ControlsHintButtonTouched() {
    constexpr float toastSeconds = 3;
    MusicManager::playClick();
    // Keys on a desktop, the sides of the screen elsewhere.
    const bool keys = game().IsPC;
    const bool inverse = game().global.controlsInverse;
    // Inverse steering pairs each side with the opposite engine. On a desktop it gives
    // `touchLeftScreenRightThrustPC` here and `touchRightScreenLeftThrustPC` for the second line.
    const std::string& left = inverse ? (keys ? L::touchLeftScreenRightThrustPC : L::touchLeftScreenRightThrust)
                                      : (keys ? L::touchLeftScreenLeftThrustPC : L::touchLeftScreenLeftThrust);
    const std::string& right = inverse ? (keys ? L::touchRightScreenLeftThrustPC : L::touchRightScreenLeftThrust)
                                       : (keys ? L::touchRightScreenRightThrustPC : L::touchRightScreenRightThrust);
    Toast::Show(left + "\n" + right, toastSeconds, true);
}

}  // namespace tq
