/*
 * Ties the checkbox for personalised ads to the flag in the global record. The button and its
 * label belong to the settings screen, so its reference must be set before anything here runs. A
 * press flips the flag, and the box is then drawn from the record.
 */
#include "services/ads/AdConsentSettingsPanelScript.h"

#include "core/L.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"

namespace tq {

REGISTER_COMPONENT(AdConsentSettingsPanelScript);

void AdConsentSettingsPanelScript::fields(Fields& f) {
    FIELDS(f, settingsPanelScript1_8);
}

void AdConsentSettingsPanelScript::Init() {
    settingsPanelScript1_8->PersonalizedAdsButton->onClick.connect(
        *this, &AdConsentSettingsPanelScript::PersonalizedButtonTouched);
}

void AdConsentSettingsPanelScript::SetStrings() {
    setTitle(settingsPanelScript1_8->PersonalizedAdsText, L::personalizedAds);
}

void AdConsentSettingsPanelScript::showRecord() {
    ToolCanvasScript::SetCheckboxButtonChosenStyle(*settingsPanelScript1_8->PersonalizedAdsButton,
                                                   game().global.consentPersonalizedAds);
}

// Changes the record in memory and saves nothing itself. The flip comes before `showRecord`, which
// reads the flag to choose the style.
void AdConsentSettingsPanelScript::PersonalizedButtonTouched() {
    game().global.consentPersonalizedAds = !game().global.consentPersonalizedAds;
    MusicManager::playClick();
    showRecord();
}

}  // namespace tq
