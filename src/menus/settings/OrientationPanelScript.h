#pragma once

#include "core/settings/Options.h"
#include "menus/settings/SettingsSection.h"
#include "platform/system/Display.h"

namespace tq {

/// Fixes the direction of a phone's screen, or lets it turn.
class OrientationPanelScript : public ChoiceSection {
public:
    Ref<Text> OrientationText;
    Ref<Button> OrientationAutoButton, OrientationPortraitButton, OrientationPortraitUpsideDownButton,
        OrientationLandscapeLeftButton, OrientationLandscapeRightButton, OrientationAutoPortraitButton,
        OrientationAutoLandscapeButton;

    static std::string captionOf(Orientation orientation);

    /// Stores and applies it, unless it is the current one or no orientation at all.
    static void turnTo(Orientation orientation);

    /// Swaps the sides of a reduced render size that no longer lies the way the screen does.
    static void CheckResolutionAfterOrientationChange(ScreenOrientation oldOrientation);

    void OrientationButtonTouched(Orientation orientation);
    void SetEnabled(bool enabled) { object().setActive(enabled); }

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;
};

}  // namespace tq
