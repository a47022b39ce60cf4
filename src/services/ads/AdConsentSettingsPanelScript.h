#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

class SettingsPanelScript1_8;

/// The checkbox for personalised ads, which belongs to the settings screen itself.
class AdConsentSettingsPanelScript : public SettingsSection {
public:
    Ref<SettingsPanelScript1_8> settingsPanelScript1_8;

    /// It holds from the next ad request on.
    void PersonalizedButtonTouched();

    void SetStrings() override;
    void showRecord() override;
    void fields(Fields& f) override;

private:
    void Init() override;
};

}  // namespace tq
