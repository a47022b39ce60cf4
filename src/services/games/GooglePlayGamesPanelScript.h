#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// The game-services section of the settings. Signed out, it offers only to sign in.
class GooglePlayGamesPanelScript : public SettingsSection {
public:
    Ref<Text> GooglePlayText, GPGSignInDescription, HardCloudSaveConfirmationText, ButtonCloudHardSaveConfirmText,
        ButtonCloudHardSaveCancelText;
    Ref<Button> GPGSignInButton, GPGAchievementsButton, GPGLeaderboardsButton, GPGLoadCloudSaveButton,
        GPGCloudAutoSaveButton, GPGCloudAutoSaveHintButton, GPGCloudHardSaveButton, GPGCloudHardSaveHintButton,
        ButtonCloudHardSaveConfirm, ButtonCloudHardSaveCancel;
    Ref<SceneObject> GooglePlayGamesPanel, GPGCloudAutoSaveButtonContainer, GPGCloudHardSaveButtonContainer,
        CloudHardSaveConfirmationContainer;

    void SetGooglePlayGamesScreen(bool isSigned);
    void SetHardSaveConfirmationDialogUI(bool isSigned);

    /// Opens or closes the question before the cloud copy is overwritten.
    void ChangeHardSaveConfirmationDialog();

    void SetStrings() override;
    void showRecord() override { SetStrings(); }
    void fields(Fields& f) override;

private:
    void Init() override;
    void toggleAutosave();

    bool showHardSaveConfirmationDialog_ = false;
};

}  // namespace tq
