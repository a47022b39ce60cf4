#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tq {

class Button;

// PENDING(menus): only what the game core needs of it.
/// The navigation controller, on the screen canvas that holds the menus.
class ToolCanvasScript : public Component {
public:
    enum class BackButtonMode { BackButton, PauseButton };

    Ref<Button> PlayButton, SettingsButton, WorkshopButton, AboutButton;  ///< Each has a canvas group.
    Ref<Button> BackButton, PauseButton, PlayTestLevelEditorButton;
    Template prefabToolFailedLoadSettings, prefabTutorialTouchPanel;
    Ref<SceneObject> failedLoadSettingsPanel, TutorialTouchPanel, TutorialTouchPanel2;

    void fields(Fields& f) override;

    bool BackButtonTouchedThisFrame() const;
    void SetBackButtonMode(BackButtonMode mode);
    void BackButtonTouched();
    void PlayButtonTouched();
    void setMainMenuScreen(bool active);
    void SetConsentPersonalizedAdsScreen();
    void ActivateRateGamePanel();
    void TryLoadSettingsAgainButtonTouched();
    void CreateNewSettingsButtonTouched();
    void CloseFailedLoadSettingsPanel();
    static Routine SelectButtonLaterTime(Ref<Button> button, float delay);
    static bool IsHardcoreModeAvailable();
};

}  // namespace tq
