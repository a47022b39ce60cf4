/*
 * Polls the gamepad every frame and gathers what is in use into one line. A toast is raised only
 * if that line is not empty, so after release the last report stays briefly and fades.
 */
#include "core/input/JoystickManager.h"

#include "core/hud/Toast.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr int reportedButtons = 15;
constexpr float toastSeconds = 0.4f;

std::string axisName(int index) {
    // Counts from 1 after the first two: index 2 reads "axis 3".
    return index < 2 ? fmt::format("{} axis", index == 0 ? 'X' : 'Y') : fmt::format("axis {}", index + 1);
}

}  // namespace

REGISTER_COMPONENT(JoystickManager);

void JoystickManager::update() {
    std::string report;
    for (int button = 0; button < reportedButtons; ++button)
        if (input().held(GamepadButton(button)))
            report += fmt::format(" joystick button {}", button);
    // Any value other than exactly zero is reported, however small.
    for (int axis = 0; axis < gamepadAxisCount; ++axis)
        if (input().axis(GamepadAxis(axis)) != 0)
            report += " joystick " + axisName(axis);
    if (!report.empty())
        Toast::Show(report, toastSeconds);
}

}  // namespace tq
