/*
 * Lets the player pick a screen corner for the pause button. Each of the four buttons is tied to
 * one position, and a press writes it to the global record and moves the highlight. The captions
 * come from a static function that SettingsPanelScript uses for its dropdown too.
 */
#include "menus/settings/PausePositionPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

using enum ButtonPosition;

}  // namespace

REGISTER_COMPONENT(PausePositionPanelScript);

void PausePositionPanelScript::fields(Fields& f) {
    FIELDS(f, PauseButtonPositionText, PauseTopLeftButton, PauseTopRightButton, PauseBottomLeftButton,
           PauseBottomRightButton);
}

std::string PausePositionPanelScript::captionOf(ButtonPosition position) {
    switch (position) {
    case TopLeft: return L::topLeft;
    case TopRight: return L::topRight;
    case BottomLeft: return L::bottomLeft;
    // BottomRight has no case of its own, so any value other than the first three also gets its
    // caption.
    default: return L::bottomRight;
    }
}

std::vector<ChoiceSection::Choice> PausePositionPanelScript::choices() {
    const auto corner = [this](Ref<Button> button, ButtonPosition value) {
        return choice(button, captionOf(value), value, game().global.pausePosition,
                      &PausePositionPanelScript::PausePositionButtonTouched);
    };
    return {corner(PauseTopLeftButton, TopLeft), corner(PauseTopRightButton, TopRight),
            corner(PauseBottomLeftButton, BottomLeft), corner(PauseBottomRightButton, BottomRight)};
}

void PausePositionPanelScript::SetStrings() {
    setTitle(PauseButtonPositionText, L::pause);
    ChoiceSection::SetStrings();
}

void PausePositionPanelScript::PausePositionButtonTouched(ButtonPosition buttonPosition) {
    // Written before the restyling, which reads the record again to find the current corner.
    game().global.pausePosition = buttonPosition;
    SetButtonsChosenStyle();
    MusicManager::playClick();
}

}  // namespace tq
