/*
 * Holds the settings screen together: it keeps a single instance, shows the parts that suit the
 * platform, and passes text and record updates on to its sections. Each section handles its own
 * controls, and sections() gives the loops here one list without the absent ones. Changes gather
 * in the global record, which Close saves.
 */
#include "menus/settings/SettingsPanelScript1_8.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/panels/AboutPanelScript.h"
#include "menus/settings/AudioPanelScript.h"
#include "menus/settings/GraphicsPanelScript.h"
#include "menus/settings/OrientationPanelScript.h"
#include "menus/settings/SettingsSection.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SettingsPanelScript1_8);

void SettingsPanelScript1_8::fields(Fields& f) {
    FIELDS(f, SettingsText, languagePanelScript, pausePositionPanelScript, audioPanelScript, controlsPanelScript,
           timerPanelScript, waypointPanelScript, legDeploymentPanelScript, graphicsPanelScript, orientationPanelScript,
           googlePlayGamesPanelScript, uIScalePanelScript, adConsentSettingsPanelScript);
    FIELDS(f, PersonalizedAdsButton, PersonalizedAdsText, PrivacyPolicyButton, privacySection, DebugText);
}

void SettingsPanelScript1_8::Init() {
    if (instance) {
        // Init can run again on the registered instance, and then it returns without connecting
        // the privacy button twice. Only a different object destroys itself.
        if (instance.get() != this)
            object().destroy();
        return;
    }
    instance = this;
    PrivacyPolicyButton->onClick.connect(*this, AboutPanelScript::OpenPrivacyPolicyLink);

    // Desktop gets the fullscreen and vsync panels. Other platforms get the resolution panel, the
    // orientation section and the privacy section instead.
    const bool desktop = game().IsPC;
    graphicsPanelScript->SetEnabledResolutionPanel(!desktop);
    graphicsPanelScript->SetEnabledFullscreenPanel(desktop);
    graphicsPanelScript->SetEnabledVsyncPanel(desktop);
    orientationPanelScript->SetEnabled(!desktop);
    privacySection->setActive(!desktop);
    SetStrings();
}

// The language may have changed while the screen was closed, with a record from the cloud.
void SettingsPanelScript1_8::onEnable() {
    // Only the title needs setting here, since each section refreshes its own labels when it is
    // enabled.
    SettingsText->setText(toUpper(L::settings));
}

void SettingsPanelScript1_8::SetStrings() const {
    SettingsText->setText(toUpper(L::settings));
    setCaption(*PrivacyPolicyButton, L::privacyPolicy);
    DebugText->setText(toUpper(L::debug));
    // Includes hidden sections, unlike showRecord, so their labels are also in the new language.
    for (const Ref<SettingsSection>& section : sections())
        section->SetStrings();
    game().ToolCanvas->setPauseMenuStrings();
}

void SettingsPanelScript1_8::showRecord() const {
    // A section that is not active can be skipped, because it shows the record itself the next
    // time it is enabled.
    for (const Ref<SettingsSection>& section : sections())
        if (section->isActiveAndEnabled())
            section->showRecord();
}

void SettingsPanelScript1_8::Close() const {
    Global::Save(game().global, true, true);
}

std::vector<Ref<SettingsSection>> SettingsPanelScript1_8::sections() const {
    std::vector<Ref<SettingsSection>> all{
        languagePanelScript,    pausePositionPanelScript,   audioPanelScript,         controlsPanelScript,
        timerPanelScript,       waypointPanelScript,        legDeploymentPanelScript, graphicsPanelScript,
        orientationPanelScript, googlePlayGamesPanelScript, uIScalePanelScript,       adConsentSettingsPanelScript};
    // Drops the unset references, such as the optional sections, so callers can dereference every
    // element without a check.
    std::erase(all, nullptr);
    return all;
}

}  // namespace tq
