/*
 * Signs the player in to the game services and forwards achievements and scores to them. The first
 * object to start stays across scenes, sets the services up and tries a silent sign-in. Silent and
 * requested sign-ins both end in `SignInCallback`, which tells the player if they asked, sends the
 * stored scores once and refreshes the settings section. Reports go out only while the services
 * take them.
 */
#include "services/games/GPG.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "menus/settings/SettingsSection.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/games/GameServices.h"
#include "platform/sdk/games/Screens.h"
#include "platform/system/InstalledApps.h"
#include "services/games/Catalogue.h"

namespace tq {
namespace {

struct SignInState : Service {
    bool explicitSignInCall = false;  ///< Until the player has asked, results are not shown.
    std::optional<bool> available;
};

// The settings screen or its section may not be there when a result arrives; then there is nothing
// to refresh.
void refreshSettingsSection() {
    const Ref<SettingsPanelScript1_8> settings = game().ToolCanvas->settingsPanelScript1_8;
    if (settings && settings->googlePlayGamesPanelScript)
        settings->googlePlayGamesPanelScript->SetStrings();
}

void answerSignIn(RequestStatus status) {
    GPG::SignInCallback(status == RequestStatus::Success);
}

// The result comes later, so the closure holds its own copy of the id. `kind` and `action` are
// only views: pass literals, or text that outlives the request.
GameServices::Done logResult(std::string_view kind, const std::string& id, std::string_view action) {
    return [=](RequestStatus status) {
        logInfo("{} {} {}: {}", kind, id, action, status == RequestStatus::Success ? "True" : "False");
    };
}

}  // namespace

REGISTER_COMPONENT(GPG);

void GPG::start() {
    // A further copy, as when a scene is loaded again, removes itself and leaves the first one in
    // charge.
    if (instance)
        return object().destroy();
    instance = this;
    object().keepAcrossScenes();
    // The setup must come before the sign-in; without the services neither is tried.
    if (!IsPlayServicesAvailable())
        return;
    gameServices().start(gameServicesSetup());
    gameServices().signInSilently(answerSignIn);
}

bool GPG::IsPlayServicesAvailable() {
    std::optional<bool>& available = service<SignInState>().available;
    // Worked out once and then kept. Outside the Amazon build the answer is yes without a look at
    // the installed apps.
    if (!available)
        available = !game().IsAmazonBuild || isAppInstalled(GameConfig::value("gameServicesPackageId"));
    return *available;
}

bool GPG::isSigned() {
    return gameServices().isSignedIn();
}

void GPG::SignIn() {
    // Set before the request, so that its result is shown. It is not reset here, so later results
    // are shown too.
    service<SignInState>().explicitSignInCall = true;
    if (!isSigned())
        return gameServices().signIn(answerSignIn);
    gameServices().signOut();
    // Signing out brings no callback here, so the section is refreshed directly.
    refreshSettingsSection();
}

void GPG::SignInCallback(bool success) {
    writeLog(LogLevel::Info, success ? "GPG Signed in!" : "GPG Sign-in failed...");
    if (service<SignInState>().explicitSignInCall)
        Toast::ShowAppend(success ? L::GooglePlaySignedIn : L::GooglePlaySignInFailed, toastSeconds, true);
    // The flag is kept in the saved record, so the scores go out at the first successful sign-in
    // and not at each start.
    if (Global& record = game().global; success && !record.alreadySentAllLeaderboardScores) {
        RocketScript::SendAllScoresToLeaderboard();
        record.alreadySentAllLeaderboardScores = true;
        Global::Save(record, true, true);
    }
    refreshSettingsSection();
}

void GPG::ShowAchievements() {
    if (isSigned())
        return showAchievements();
    logInfo("Cannot show Achievements, not logged in");
    Toast::ShowAppend(L::CannotShowAchievementsNotLoggedIn, toastSeconds, false);
}

void GPG::ShowLeaderboards() {
    if (isSigned())
        return showLeaderboards();
    logInfo("Cannot show Leaderboards, not logged in");
    Toast::ShowAppend(L::CannotShowLeaderboardsNotLoggedIn, toastSeconds, false);
}

// Signing in does not open the board afterwards; the player has to ask for it again.
void GPG::ShowLeaderboard(const std::string& leaderboardID) {
    if (isSigned())
        showLeaderboard(leaderboardID);
    else
        SignIn();
}

void GPG::SetLeaderboardScore(const std::string& leaderboardID, int score) {
    // A score that comes while no reports are taken is dropped, not queued.
    if (gameServices().takesReports())
        gameServices().reportScore(leaderboardID, score, logResult("Leaderboard", leaderboardID, "Unlock"));
}

void GPG::UnlockAchievement(const std::string& achievementID) {
    if (gameServices().takesReports())
        gameServices().unlockAchievement(achievementID, logResult("Achievement", achievementID, "Unlock"));
}

// Each call counts one step.
void GPG::IncrementAchievement(const std::string& achievementID) {
    if (gameServices().takesReports())
        gameServices().incrementAchievement(achievementID, 1, logResult("Achievement", achievementID, "Increment"));
}

}  // namespace tq
