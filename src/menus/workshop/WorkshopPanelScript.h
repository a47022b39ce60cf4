#pragma once

#include "core/settings/Options.h"
#include "platform/scene/Component.h"

#include <array>

namespace tq {

class Button;
class Text;

/// The rocket-skin chooser's panel. The navigation controller handles its buttons.
class WorkshopPanelScript : public Component {
public:
    struct Choice {
        RocketSkin skin;
        Ref<Button> button;
        std::string name;
    };

    Ref<Text> titleText, rocketSkinText;
    Ref<Text> CosmicSkinRequirementsText;  ///< What the chosen skin still needs, whichever skin that is.
    Ref<Button> usualSkinButton, cosmicSkinButton, telekineticSkinButton, rainbowSkinButton, steamSkinButton,
        angelSkinButton;
    RocketSkin chosenRocketType = RocketSkin::UsualSkin;  ///< On show, and perhaps not earned.

    std::array<Choice, 6> choices() const;
    void setStrings() const;
    void setButtons() const;
    void SetSkinRequirementsString() const;
    static void SetSkinButtonActive(Button& button, bool active);
    static void SetGlobalRocketSkin(RocketSkin rocketSkin);
    void Close() { object().destroy(); }

    void fields(Fields& f) override;

private:
    void start() override;
};

}  // namespace tq
