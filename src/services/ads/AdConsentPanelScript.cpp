/*
 * Fills the consent question with its texts and turns either button into a stored answer. Both
 * buttons lead to one static method, which puts the choice into the global record, saves it, logs
 * it and closes the screen. `GMA::CreateAdRequest` reads the same flag whenever it builds a
 * request.
 */
#include "services/ads/AdConsentPanelScript.h"

#include "core/L.h"
#include "menus/Captions.h"
#include "menus/Presses.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(AdConsentPanelScript);

void AdConsentPanelScript::fields(Fields& f) {
    FIELDS(f, text1, text2, yesButton, noButton);
}

void AdConsentPanelScript::start() {
    onPress(*this, *yesButton, [] { ConsentConfirmForPersonalizedAds(true); });
    onPress(*this, *noButton, [] { ConsentConfirmForPersonalizedAds(false); });
    setCaption(*yesButton, L::yes);
    setCaption(*noButton, L::no);
    text1->setText(L::canWeUseYourData);
    // Only the third sentence, on what pressing yes confirms, is bold and coloured.
    text2->setText(fmt::format("{}\n{}\n<b><color=#FDC0C0>{}</color></b>\n{}\n", L::thisAppMayServeAdsDescr,
                               L::youMayOptForNonPersAds, L::byPressingYesConfirmAds, L::youCanWithdrawConsentAnyTime));
    // A key that is pressed without a look must not give consent.
    game().ToolCanvas->focusLater(noButton);
}

void AdConsentPanelScript::ConsentConfirmForPersonalizedAds(bool confirm) {
    // The flag must be set before the save, which writes the record that holds it.
    game().global.consentPersonalizedAds = confirm;
    Global::Save(game().global, true, true);
    game().gaLogEvent(fmt::format("ConsentConfirmForPersonalizedAds {}", confirm ? "True" : "False"));
    game().ToolCanvas->CloseConsentPersonalizedAdsScreen();
}

}  // namespace tq
