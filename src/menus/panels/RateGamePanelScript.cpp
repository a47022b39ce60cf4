/*
 * Captions the rating prompt at start and opens the store page that suits the build.
 */
#include "menus/panels/RateGamePanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"
#include "platform/system/Host.h"

namespace tq {

REGISTER_COMPONENT(RateGamePanelScript);

void RateGamePanelScript::fields(Fields& f) {
    FIELDS(f, RateTitleText, RateGameButton, CancelButton);
}

void RateGamePanelScript::SetStrings() const {
    RateTitleText->setText(toUpper(L::pleaseRateThisGame));
    setCaption(*RateGameButton, L::rate);
    setCaption(*CancelButton, L::cancel);
}

void RateGamePanelScript::RateButtonTouched() {
    // The build flag picks only the config key, so each kind of build needs its own key filled in.
    host().openLink(GameConfig::value(game().IsAmazonBuild ? "alternativeStorePageLink" : "storePageLink"));
}

}  // namespace tq
