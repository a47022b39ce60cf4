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
    return (position == TopLeft || position == TopRight ? L::top : L::bottom) + " " +
           (position == TopLeft || position == BottomLeft ? L::left : L::right);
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
    game().global.pausePosition = buttonPosition;
    SetButtonsChosenStyle();
    MusicManager::playClick();
}

}  // namespace tq
