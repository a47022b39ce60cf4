/*
 * Lets the player choose how the legs deploy, through one button per mode, and explains the chosen
 * mode on request. The section base calls choices() to wire, caption and highlight the buttons. A
 * press runs SetLegDeployment, which writes the global record, and the hint button reads that same
 * record to pick its toast.
 */
#include "menus/settings/LegDeploymentPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

void explain(const std::string& name, const std::string& hint) {
    constexpr float toastSeconds = 4;
    Toast::Show(L::format(L::withHint, GameController::FirstLetterToUpper(name), hint), toastSeconds, true);
}

}  // namespace

REGISTER_COMPONENT(LegDeploymentPanelScript);

void LegDeploymentPanelScript::fields(Fields& f) {
    FIELDS(f, LegDeploymentText, LegDeploymentHintButton, AutoButton, ManualButton, AutoAboveLandingSiteButton);
}

// The base wires only the buttons listed in choices(). The hint button is not a choice, so it is
// connected here as well.
void LegDeploymentPanelScript::Init() {
    ChoiceSection::Init();
    LegDeploymentHintButton->onClick.connect(*this, LegDeploymentHintButtonTouched);
}

std::vector<ChoiceSection::Choice> LegDeploymentPanelScript::choices() {
    const auto legs = [this](Ref<Button> button, const std::string& caption, LegDeployment value) {
        return choice(button, caption, value, game().global.legDeployment, &LegDeploymentPanelScript::SetLegDeployment);
    };
    return {legs(AutoButton, L::auto_, LegDeployment::Auto), legs(ManualButton, L::manual, LegDeployment::Manual),
            legs(AutoAboveLandingSiteButton, L::autoAboveLandingSite, LegDeployment::AutoAboveLandingSite)};
}

void LegDeploymentPanelScript::SetStrings() {
    setTitle(LegDeploymentText, L::legDeployment);
    ChoiceSection::SetStrings();
}

// The record must change before the buttons are restyled, because SetButtonsChosenStyle calls
// choices() again and compares each value with the record.
void LegDeploymentPanelScript::SetLegDeployment(LegDeployment legDeployment) {
    game().global.legDeployment = legDeployment;
    SetButtonsChosenStyle();
}

void LegDeploymentPanelScript::LegDeploymentHintButtonTouched() {
    MusicManager::playClick();
    const LegDeployment current = game().global.legDeployment;
    switch (current) {
    case LegDeployment::Auto: return explain(L::auto_, L::legDeploymentAutoHint);
    case LegDeployment::Manual: return explain(L::manual, L::legDeploymentManualHint);
    case LegDeployment::AutoAboveLandingSite:
        return explain(L::autoAboveLandingSite, L::legDeploymentAutoAboveLandingSiteHint);
    }
    // Reached only when the stored value is none of the three modes, since each case returns. The
    // click has sounded by then, but no toast appears.
    logError("legDeployment: {}", enumName(current));
}

}  // namespace tq
