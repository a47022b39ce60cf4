#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/system/Display.h"

namespace tq {

class Button;
class Dropdown;
class Slider;
class Text;

/// The settings panel of an earlier layout, with pages to swipe and dropdowns. The game no longer makes it, and uses
/// only its two static operations.
class SettingsPanelScript : public Component {
public:
    Ref<Text> settingsText, languageText, creditsText;
    Ref<Dropdown> compassDropdown, antialiasingDropdown, timerDropdown, orientationDropdown, pausePositionDropdown,
        resolutionDropdown, legDeploymentDropdown;
    Ref<Slider> soundSlider, musicSlider;
    Ref<Button> controlsButton, fpsButton, debugButton;
    std::vector<Ref<Button>> languageButtons;  ///< In the order of `Language`.
    Template aboutPanelPrefab;
    Ref<SceneObject> scrollContent;  ///< Gets the about panel as its last page.
    std::vector<Ref<SceneObject>> removeForNonAndroidObj;

    /// Gives the display 0, 2, 4 or 8 samples. It never writes the record.
    static void SetAntialiasing(int value);
    static void CheckResolutionAfterOrientationChange(ScreenOrientation oldOrientation);

    void setStrings() const;

    /// Stores the display's antialiasing, saves, and destroys the panel.
    void Close() const;

    void fields(Fields& f) override;

private:
    struct Option;

    void start() override;
    std::vector<Option> options() const;
    void connectOptions();
    void connectButtons();
    void connectVolumes();
    Routine rewindPages();
};

}  // namespace tq
