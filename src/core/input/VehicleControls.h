#pragma once

#include "platform/input/InputActions.h"

namespace tq {

/// The game's input actions, as assets/config/controls.json binds them. They exist for as long as this object does.
class VehicleControls {
public:
    struct GameplayActions {
        InputActionMap& map;
        InputAction& LeftTurn = map.action("LeftTurn");
        InputAction& RightTurn = map.action("RightTurn");
        InputAction& Turn = map.action("Turn");
        InputAction& LeftStick = map.action("LeftStick");
        InputAction& RightStick = map.action("RightStick");
        InputAction& ManualLegDeployment = map.action("ManualLegDeployment");
        InputAction& StartButton = map.action("StartButton");
    };

    struct UIActions {
        InputActionMap& map;
        InputAction& Navigate = map.action("Navigate");
        InputAction& Submit = map.action("Submit");
        InputAction& Cancel = map.action("Cancel");
        InputAction& Point = map.action("Point");
        InputAction& Click = map.action("Click");
        InputAction& ScrollWheel = map.action("ScrollWheel");
        InputAction& MiddleClick = map.action("MiddleClick");
        InputAction& RightClick = map.action("RightClick");
    };

    InputActions asset;
    GameplayActions Gameplay{asset.map("Gameplay")};
    UIActions UI{asset.map("UI")};

    VehicleControls();

    void Enable() { asset.setEnabled(true); }

    /// Ends all input through these actions ahead of the object's own end.
    void Dispose() { asset.setEnabled(false); }
};

}  // namespace tq
