#pragma once

#include "core/settings/Options.h"
#include "menus/settings/SettingsSection.h"

namespace tq {

/// The language of all texts. Each button bears its language's own name, from the layout.
class LanguagePanelScript : public ChoiceSection {
public:
    Ref<Text> LanguageText;
    Ref<Button> LanguageEnButton, LanguageRuButton, LanguageDeButton, LanguageJapaneseButton,
        LanguageChineseSimplifiedButton, LanguageSpanishSpainButton, LanguageFrenchFranceButton;

    /// Clicks, stores the language, loads its texts and renames the levels. Labels that show are left to the caller.
    /// False, with nothing done, for the current language and for a value that is none.
    static bool switchTo(Language language);

    void LanguageButtonTouched(Language language);

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;
};

}  // namespace tq
