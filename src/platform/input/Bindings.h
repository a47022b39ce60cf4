#pragma once

#include "platform/input/InputActions.h"

namespace tq {

/// Reads the control with this path, such as "<Gamepad>/dpad/left" or "<Keyboard>/escape". Throws for an unknown one.
InputAction::Binding bindControl(std::string_view path);

/// Passes the value through the named processor; an empty name changes nothing. Throws for an unknown one.
InputAction::Binding withProcessor(InputAction::Binding binding, std::string_view processor);

/// Adds a control to a "2DVector" composite as its "up", "down", "left" or "right".
InputAction::Binding withPart(InputAction::Binding composite, std::string_view direction, InputAction::Binding part);

}  // namespace tq
