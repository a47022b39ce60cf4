/*
 * Offers seven languages and switches the game's texts to the one touched. LanguageButtonTouched()
 * lets switchTo() load and store the language, then has the whole settings panel rewrite its
 * labels and marks the chosen button. switchTo() is static and needs no panel.
 */
#include "menus/settings/LanguagePanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/settings/SettingsPanelScript1_8.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LanguagePanelScript);

void LanguagePanelScript::fields(Fields& f) {
    FIELDS(f, LanguageText, LanguageEnButton, LanguageRuButton, LanguageDeButton, LanguageJapaneseButton,
           LanguageChineseSimplifiedButton, LanguageSpanishSpainButton, LanguageFrenchFranceButton);
}

std::vector<ChoiceSection::Choice> LanguagePanelScript::choices() {
    const auto speaks = [this](Ref<Button> button, Language value) {
        return choice(button, "", value, game().global.language, &LanguagePanelScript::LanguageButtonTouched);
    };
    using enum Language;
    return {speaks(LanguageEnButton, EN),
            speaks(LanguageRuButton, RU),
            speaks(LanguageDeButton, DE),
            speaks(LanguageJapaneseButton, JA),
            speaks(LanguageChineseSimplifiedButton, CHsimplified),
            speaks(LanguageSpanishSpainButton, ESspain),
            speaks(LanguageFrenchFranceButton, FR)};
}

// The base's SetStrings() is not called, as choices() gives the buttons empty captions.
void LanguagePanelScript::SetStrings() {
    setTitle(LanguageText, L::language);
}

bool LanguagePanelScript::switchTo(Language language) {
    // Checked before the click, so touching the current language stays silent.
    if (!isNamedValue(language) || language == game().global.language)
        return false;
    MusicManager::playClick();
    // A language whose file fails to load is not kept, so that the next start speaks the one that works.
    if (!L::init(language))
        return false;
    game().global.language = language;
    // Comes after L::init(), so that the levels are set up with the new texts in place.
    game().SetLevels();
    return true;
}

void LanguagePanelScript::LanguageButtonTouched(Language language) {
    // Also covers a failed load: labels and the marked button then stay with the old language.
    if (!switchTo(language))
        return;
    // Needs a living settings panel, since `instance` is used unchecked.
    SettingsPanelScript1_8::instance->SetStrings();
    SetButtonsChosenStyle();
}

}  // namespace tq
