#pragma once

#include "platform/scene/Component.h"

namespace tq {

class AudioPanelScript;
class Button;
class GraphicsPanelScript;
class OrientationPanelScript;
class SettingsSection;
class Text;

/// The settings screen: a title over a column of sections, of which it hides those that do not apply to this variant.
class SettingsPanelScript1_8 : public Component {
public:
    static inline Ref<SettingsPanelScript1_8> instance;

    Ref<Text> SettingsText;
    Ref<SettingsSection> languagePanelScript, pausePositionPanelScript, controlsPanelScript, timerPanelScript,
        waypointPanelScript, legDeploymentPanelScript, uIScalePanelScript;
    Ref<AudioPanelScript> audioPanelScript;
    Ref<GraphicsPanelScript> graphicsPanelScript;
    Ref<OrientationPanelScript> orientationPanelScript;
    Ref<SettingsSection> googlePlayGamesPanelScript, adConsentSettingsPanelScript;  ///< Optional.

    Ref<Button> PersonalizedAdsButton, PrivacyPolicyButton;
    Ref<Text> PersonalizedAdsText, DebugText;
    Ref<SceneObject> privacySection;  ///< Holds those two buttons, which only phones have.

    /// A second screen destroys itself here.
    void Init();

    /// Of every section, and of the pause menu.
    void SetStrings() const;

    /// For when the record has been replaced while the screen is open.
    void showRecord() const;

    /// Saves the record, changed or not.
    void Close() const;

    void fields(Fields& f) override;

private:
    void start() override { Init(); }
    void onEnable() override;
    std::vector<Ref<SettingsSection>> sections() const;
};

}  // namespace tq
