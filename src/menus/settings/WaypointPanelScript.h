#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// What the compass shows.
class WaypointPanelScript : public ChoiceSection {
public:
    enum class Compass { Off, Arrow, ArrowDistance, ArrowSpeed, ArrowDistanceSpeed };

    Ref<Text> WaypointText;
    Ref<Button> OffButton, ArrowButton, ArrowDistanceButton, ArrowSpeedButton, ArrowDistanceSpeedButton;

    // The record holds a `Compass` as three flags. Switching it off keeps the other two.
    static Compass storedCompass();
    static void storeCompass(Compass compass);
    static std::string captionOf(Compass compass);

    void SetCompass(Compass compass);

    std::vector<Choice> choices() override;
    void SetStrings() override;
    void fields(Fields& f) override;
};

}  // namespace tq
