/*
 * Fills the panel once at start and lets its button open the help page. Caption and target are
 * separate config values: "studioHost" is merely shown, while "editorHelpLink" is what opens.
 */
#include "menus/panels/LevelEditorGeneratorHintScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/config/GameConfig.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"
#include "platform/system/Host.h"

namespace tq {

REGISTER_COMPONENT(LevelEditorGeneratorHintScript);

void LevelEditorGeneratorHintScript::fields(Fields& f) {
    FIELDS(f, titleText, descriptionText, linkButton);
}

void LevelEditorGeneratorHintScript::start() {
    titleText->setText(firstLetterToUpper(L::editorGenerator));
    descriptionText->setText(L::editorGeneratorHint);
    linkButton->label().setText(GameConfig::value("studioHost"));
    linkButton->onClick.connect(*this, [] {
        MusicManager::playClick();
        // Read at the click, not at start, so the config's value at that moment counts.
        OpenURL(GameConfig::value("editorHelpLink"));
    });
}

void LevelEditorGeneratorHintScript::OpenURL(const std::string& url) {
    // Logged before the link takes the player out of the game.
    game().gaLogEvent("LevelEditorGeneratorHint", "OpenURL", url, 1);
    host().openLink(url);
}

}  // namespace tq
