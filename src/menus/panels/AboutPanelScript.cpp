/*
 * Fills the about panel with texts in the current language and connects its buttons when the panel
 * starts. A link button passes a short key to OpenURL, which logs the key and has addressOf turn
 * it into the address that the host opens. The copy button puts the audio credits on the clipboard
 * instead.
 */
#include "menus/panels/AboutPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/helpers/SystemBufferUtility.h"
#include "core/hud/Toast.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"
#include "platform/system/Host.h"

namespace tq {

REGISTER_COMPONENT(AboutPanelScript);

void AboutPanelScript::fields(Fields& f) {
    FIELDS(f, bruvaneButtonString, tarnwikButtonString, moreOurGamesButtonString);
    FIELDS(f, createdByText, tarnwikText, withHelpOfText, bruvaneText, MonetizeVideoText, musicAudioText, tarnwikButton,
           bruvaneButton, moreOurGamesButton, PrivacyPolicyButton, CopyToClipboardButton);
}

void AboutPanelScript::start() {
    setStrings();
    const auto link = [this](Button& button, std::string key) {
        // The key is moved into the handler, which outlives this call.
        button.onClick.connect(*this, [this, key = std::move(key)] {
            MusicManager::playClick();
            OpenURL(key);
        });
    };
    link(*tarnwikButton, "tarnwik");
    link(*bruvaneButton, "bruvane");
    link(*moreOurGamesButton, "moreOurGames");
    link(*PrivacyPolicyButton, "privacyPolicy");
    CopyToClipboardButton->onClick.connect(*this, CopyAudioMusicToClipboardButtonTouched);
}

void AboutPanelScript::setStrings() const {
    createdByText->setText(toUpper(L::created));
    withHelpOfText->setText(toUpper(L::withHelpOf));
    moreOurGamesButton->label().setText(L::moreOurGames);
    PrivacyPolicyButton->label().setText(L::privacyPolicy);
    tarnwikText->setText(L::theDevelopers);
    bruvaneText->setText(L::playersAndContributors);
    tarnwikButton->label().setText(tarnwikButtonString);
    bruvaneButton->label().setText(bruvaneButtonString);
    // The one text that may be absent; the other widgets are used unchecked and must be set in the
    // scene.
    if (musicAudioText)
        musicAudioText->setText(toUpper(L::music + "/" + L::sound));
    MonetizeVideoText->setText(L::canIMonetizaVideos);
    setCaption(*CopyToClipboardButton, L::copyAudioToClipboard);
}

// A key that matches none of the links comes back unchanged, which is how OpenURL can also take a
// full address. The two host strings hold no scheme, so it is put in front here; the other
// addresses are used as configured.
std::string AboutPanelScript::addressOf(const std::string& key) const {
    if (key == "tarnwik")
        return "http://" + tarnwikButtonString;
    if (key == "bruvane")
        return "http://" + bruvaneButtonString;
    if (key == "moreOurGames")
        return game().IsAmazonBuild ? GameConfig::value("alternativeMoreGamesLink") : moreOurGamesButtonString;
    return key == "privacyPolicy" ? GameConfig::value("privacyPolicyLink") : key;
}

void AboutPanelScript::OpenURL(const std::string& buttonStr) const {
    game().gaLogEvent("AboutPanel", "OpenURL", buttonStr, 1);
    host().openLink(addressOf(buttonStr));
}

// Needs no panel, so it can be called from elsewhere; it logs an event of its own rather than the
// key.
void AboutPanelScript::OpenPrivacyPolicyLink() {
    host().openLink(GameConfig::value("privacyPolicyLink"));
    game().gaLogEvent("AboutPanel", "OpenURL PRIVACY POLICY", std::int64_t{1});
}

void AboutPanelScript::CopyAudioMusicToClipboardButtonTouched() {
    MusicManager::playClick();
    game().gaLogEvent("AboutPanel", "CopyAudioMusicToClipboardButtonTouched", "", 1);
    SystemBufferUtility::WriteSystemBuffer(GameConfig::value("audioCredits"));
    Toast::Show(L::copiedToClipboard);
}

}  // namespace tq
