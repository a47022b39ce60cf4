/*
 * Chooses what the compass shows: nothing, or an arrow with optional distance and speed. The
 * record holds this as three flags, so storedCompass and storeCompass translate between them and
 * the single value that the buttons need. Both are static, as is captionOf, and
 * SettingsPanelScript uses them for its dropdown.
 */
#include "menus/settings/WaypointPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "menus/Captions.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

using enum WaypointPanelScript::Compass;

bool hasDistance(WaypointPanelScript::Compass compass) {
    return compass == ArrowDistance || compass == ArrowDistanceSpeed;
}

bool hasSpeed(WaypointPanelScript::Compass compass) {
    return compass == ArrowSpeed || compass == ArrowDistanceSpeed;
}

}  // namespace

REGISTER_COMPONENT(WaypointPanelScript);

void WaypointPanelScript::fields(Fields& f) {
    FIELDS(f, WaypointText, OffButton, ArrowButton, ArrowDistanceButton, ArrowSpeedButton, ArrowDistanceSpeedButton);
}

WaypointPanelScript::Compass WaypointPanelScript::storedCompass() {
    const Global& record = game().global;
    // Checked first because the other two flags may still be set while the compass is off.
    if (!record.showCompass)
        return Off;
    if (record.showCompassSpeed)
        return record.showCompassDistance ? ArrowDistanceSpeed : ArrowSpeed;
    return record.showCompassDistance ? ArrowDistance : Arrow;
}

void WaypointPanelScript::storeCompass(Compass compass) {
    Global& record = game().global;
    record.showCompass = compass != Off;
    // Off leaves the distance and speed flags as they were. After ArrowDistanceSpeed and then Off,
    // the flags are false, true, true, which storedCompass reads as Off.
    if (record.showCompass) {
        record.showCompassDistance = hasDistance(compass);
        record.showCompassSpeed = hasSpeed(compass);
    }
}

std::string WaypointPanelScript::captionOf(Compass compass) {
    if (compass == Off)
        return L::off;
    // Builds the caption from the same two tests that set the flags, so ArrowDistanceSpeed joins
    // the words for arrow, distance and speed with " + ", and plain Arrow gets its word alone.
    return L::arrow + (hasDistance(compass) ? " + " + L::distance : "") + (hasSpeed(compass) ? " + " + L::speed : "");
}

std::vector<ChoiceSection::Choice> WaypointPanelScript::choices() {
    const auto shows = [this](Ref<Button> button, Compass value) {
        return choice(button, captionOf(value), value, storedCompass(), &WaypointPanelScript::SetCompass);
    };
    return {shows(OffButton, Off), shows(ArrowButton, Arrow), shows(ArrowDistanceButton, ArrowDistance),
            shows(ArrowSpeedButton, ArrowSpeed), shows(ArrowDistanceSpeedButton, ArrowDistanceSpeed)};
}

void WaypointPanelScript::SetStrings() {
    setTitle(WaypointText, L::compass);
    ChoiceSection::SetStrings();
}

void WaypointPanelScript::SetCompass(Compass compass) {
    // Must precede the restyling, which calls storedCompass again through choices().
    storeCompass(compass);
    SetButtonsChosenStyle();
}

}  // namespace tq
