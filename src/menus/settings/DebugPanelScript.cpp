/*
 * Switches the frame-rate counter and the version text together through `game().isDebug`, which
 * the checkbox mirrors. toggleDebugDisplay() is static and leaves the checkbox alone, so whoever
 * calls it while the panel shows must restyle the button too.
 */
#include "menus/settings/DebugPanelScript.h"

#include "core/GameController.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(DebugPanelScript);

void DebugPanelScript::fields(Fields& f) {
    FIELDS(f, DebugButton);
}

void DebugPanelScript::Init() {
    DebugButton->onClick.connect(*this, &DebugPanelScript::DebugButtonTouched);
}

void DebugPanelScript::SetDebugButtonChosenStyle() const {
    ToolCanvasScript::SetCheckboxButtonChosenStyle(*DebugButton, game().isDebug);
}

void DebugPanelScript::toggleDebugDisplay() {
    game().isDebug = !game().isDebug;
    setShown({game().FPSCounter, game().versionText->object()}, game().isDebug);
}

void DebugPanelScript::DebugButtonTouched() {
    // Flips the flag first, since the styling below reads it.
    toggleDebugDisplay();
    MusicManager::playClick();
    SetDebugButtonChosenStyle();
}

}  // namespace tq
