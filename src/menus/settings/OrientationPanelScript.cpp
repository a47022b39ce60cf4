/*
 * Offers seven screen orientations as choice buttons and applies the one pressed. A press goes
 * through turnTo, which is static, so the dropdown in SettingsPanelScript shares it without
 * needing this section. A separate static check corrects a modified render size after the screen
 * has turned.
 */
#include "menus/settings/OrientationPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(OrientationPanelScript);

void OrientationPanelScript::fields(Fields& f) {
    FIELDS(f, OrientationText, OrientationAutoButton, OrientationPortraitButton, OrientationPortraitUpsideDownButton,
           OrientationLandscapeLeftButton, OrientationLandscapeRightButton, OrientationAutoPortraitButton,
           OrientationAutoLandscapeButton);
}

std::string OrientationPanelScript::captionOf(Orientation orientation) {
    switch (orientation) {
    case Orientation::Portrait: return L::portrait;
    case Orientation::PortraitUpsideDown: return L::portraitUpsideDown;
    case Orientation::LandscapeLeft: return L::landscapeLeft;
    case Orientation::LandscapeRight: return L::landscapeRight;
    case Orientation::AutoPortrait: return L::autoPortrait;
    case Orientation::AutoLandscape: return L::autoLandscape;
    // Auto lands here, and so does a number that names no orientation, so a caption always comes
    // back.
    default: return L::auto_;
    }
}

std::vector<ChoiceSection::Choice> OrientationPanelScript::choices() {
    const auto way = [this](Ref<Button> button, Orientation value) {
        return choice(button, captionOf(value), value, game().global.screenOrientation,
                      &OrientationPanelScript::OrientationButtonTouched);
    };
    using enum Orientation;
    return {way(OrientationAutoButton, Auto),
            way(OrientationPortraitButton, Portrait),
            way(OrientationPortraitUpsideDownButton, PortraitUpsideDown),
            way(OrientationLandscapeLeftButton, LandscapeLeft),
            way(OrientationLandscapeRightButton, LandscapeRight),
            way(OrientationAutoPortraitButton, AutoPortrait),
            way(OrientationAutoLandscapeButton, AutoLandscape)};
}

void OrientationPanelScript::SetStrings() {
    setTitle(OrientationText, L::orientation);
    ChoiceSection::SetStrings();
}

void OrientationPanelScript::turnTo(Orientation orientation) {
    // The name check comes first, so an unnamed value never reaches the record. The exchange then
    // stores the new value and returns the old one: choosing Portrait while Portrait is stored
    // compares equal, and the screen is left alone.
    if (isNamedValue(orientation) && std::exchange(game().global.screenOrientation, orientation) != orientation)
        game().SetScreenOrientation();
}

void OrientationPanelScript::CheckResolutionAfterOrientationChange(ScreenOrientation oldOrientation) {
    Display& screen = display();
    if (!game().modifiedResolution || screen.orientation() == oldOrientation)
        return;
    // The sides are swapped only if they contradict the screen's direction. In portrait, a size
    // 1280 wide and 720 high becomes 720 by 1280, while one of 720 by 1280 stays. A square size
    // passes both comparisons unchanged.
    if (isPortrait(screen.orientation()) ? screen.height() < screen.width() : screen.width() < screen.height()) {
        logInfo("Switch width and height for resolution");
        screen.setRenderSize({screen.height(), screen.width()}, screen.fullScreen);
    }
}

void OrientationPanelScript::OrientationButtonTouched(Orientation orientation) {
    MusicManager::playClick();
    turnTo(orientation);
    // Runs even if turnTo changed nothing. It must follow turnTo, as the highlight is worked out
    // from the stored orientation.
    SetButtonsChosenStyle();
}

}  // namespace tq
