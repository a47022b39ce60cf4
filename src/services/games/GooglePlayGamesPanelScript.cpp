/*
 * Runs the settings section for signing in, achievements and cloud saves. Init ties the buttons to
 * GPG or to the panel's own toggles, and SetGooglePlayGamesScreen redraws captions and visibility
 * from the sign-in state and the live record. The question shown before a hard save hangs on one
 * flag, which ChangeHardSaveConfirmationDialog flips and SetHardSaveConfirmationDialogUI turns
 * into visible parts. SetStrings is the way to refresh everything at once.
 */
#include "services/games/GooglePlayGamesPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/Presses.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/Texts.h"
#include "services/games/GPG.h"

namespace tq {

REGISTER_COMPONENT(GooglePlayGamesPanelScript);

void GooglePlayGamesPanelScript::fields(Fields& f) {
    FIELDS(f, GooglePlayText, GPGSignInDescription, HardCloudSaveConfirmationText, ButtonCloudHardSaveConfirmText,
           ButtonCloudHardSaveCancelText);
    FIELDS(f, GPGSignInButton, GPGAchievementsButton, GPGLeaderboardsButton, GPGLoadCloudSaveButton,
           GPGCloudAutoSaveButton, GPGCloudAutoSaveHintButton, GPGCloudHardSaveButton, GPGCloudHardSaveHintButton,
           ButtonCloudHardSaveConfirm, ButtonCloudHardSaveCancel);
    FIELDS(f, GooglePlayGamesPanel, GPGCloudAutoSaveButtonContainer, GPGCloudHardSaveButtonContainer,
           CloudHardSaveConfirmationContainer);
}

void GooglePlayGamesPanelScript::Init() {
    onPress(*this, *GPGSignInButton, GPG::SignIn);
    onPress(*this, *GPGAchievementsButton, GPG::ShowAchievements);
    onPress(*this, *GPGLeaderboardsButton, GPG::ShowLeaderboards);
    onPress(*this, *GPGLoadCloudSaveButton, GPG::CloudSavesShowSelectUI);
    onPress(*this, *GPGCloudAutoSaveButton, [this] { toggleAutosave(); });
    onPress(*this, *GPGCloudHardSaveButton, [this] { ChangeHardSaveConfirmationDialog(); });
    onPress(*this, *ButtonCloudHardSaveCancel, [this] { ChangeHardSaveConfirmationDialog(); });
    // The save is started and the question closed at once, without waiting for the cloud. The
    // result arrives later as a toast from the save itself.
    onPress(*this, *ButtonCloudHardSaveConfirm, [this] {
        GPG::SaveGlobalToCloud(game().global, true);
        ChangeHardSaveConfirmationDialog();
    });
    onPress(*this, *GPGCloudAutoSaveHintButton, [] { Toast::Show(L::CloudAutoSaveHint); });
    onPress(*this, *GPGCloudHardSaveHintButton, [] { Toast::Show(L::OverwriteCloudSaveHint); });
}

// The caption and chosen state are drawn from the record, so the record changes first, then the
// panel, and then it is saved.
void GooglePlayGamesPanelScript::toggleAutosave() {
    Global& record = game().global;
    record.cloudAutosave = !record.cloudAutosave;
    SetStrings();
    Global::Save(record, true, false);
}

void GooglePlayGamesPanelScript::SetStrings() {
    SetGooglePlayGamesScreen(GPG::isSigned());
}

// Takes the sign-in state as a parameter, so the caller decides which state is drawn.
void GooglePlayGamesPanelScript::SetGooglePlayGamesScreen(bool isSigned) {
    setShown({GooglePlayText->object(), GooglePlayGamesPanel}, true);
    setTitle(GooglePlayText, sdk::text("gameServices"));
    // A panel without this button gets no more than its title and root object. The lines below use
    // the other controls without testing them.
    if (!GPGSignInButton)
        return;

    const bool autosave = game().global.cloudAutosave;
    setCaption(*GPGSignInButton, isSigned ? L::SignOut : L::SignIn);
    setTitle(GPGSignInDescription, L::RequiredForAchievementsAndCloudSaves);
    setCaption(*GPGCloudAutoSaveButton, L::labelled(L::CloudAutoSave, autosave ? L::on : L::off));
    setCaption(*GPGAchievementsButton, L::Achievements);
    setCaption(*GPGLeaderboardsButton, L::Leaderboards);
    setCaption(*GPGLoadCloudSaveButton, L::LoadCloudSave);
    setCaption(*GPGCloudHardSaveButton, L::OverwriteCloudSave);
    GPGCloudAutoSaveButton->chosen = autosave;

    // The sign-in button is in none of these lists, because it stays in both states and changes
    // its caption between signing in and signing out.
    setShown({GPGSignInDescription->object()}, !isSigned);
    setShown({GPGCloudAutoSaveButtonContainer, GPGCloudAutoSaveButton->object(), GPGCloudAutoSaveHintButton->object(),
              GPGAchievementsButton->object(), GPGCloudHardSaveHintButton->object(), GPGLoadCloudSaveButton->object()},
             isSigned);
    // Stays hidden whether signed in or out, although its caption and press handler are set.
    setShown({GPGLeaderboardsButton->object()}, false);
    SetHardSaveConfirmationDialogUI(isSigned);
}

// Shows either the overwrite button or the question, never both. Signed in, a false flag shows the
// button and a true one the question; signed out, both are hidden. The flag itself isn't changed
// here, so a question left open comes back on signing in again.
void GooglePlayGamesPanelScript::SetHardSaveConfirmationDialogUI(bool isSigned) {
    setTitle(ButtonCloudHardSaveConfirmText, L::yes);
    setTitle(ButtonCloudHardSaveCancelText, L::cancel);
    setTitle(HardCloudSaveConfirmationText, L::hardSaveConfirmQuestion);
    setShown({CloudHardSaveConfirmationContainer}, isSigned && showHardSaveConfirmationDialog_);
    setShown({GPGCloudHardSaveButtonContainer}, isSigned && !showHardSaveConfirmationDialog_);
}

// Serves to open, cancel and confirm alike, since each of them just flips the flag. The sign-in
// state is asked for afresh, as it may have changed since the panel was last drawn.
void GooglePlayGamesPanelScript::ChangeHardSaveConfirmationDialog() {
    showHardSaveConfirmationDialog_ = !showHardSaveConfirmationDialog_;
    SetHardSaveConfirmationDialogUI(GPG::isSigned());
    // The button that was pressed has just been hidden.
    (showHardSaveConfirmationDialog_ ? ButtonCloudHardSaveCancel : GPGCloudHardSaveButton)->select();
}

}  // namespace tq
