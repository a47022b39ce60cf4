/*
 * Turns the textual paths of controls into functions that read a Vec2 from an InputState.
 * bindControl splits off the device and hands the rest to the helper for it; an empty Binding from
 * a helper means the name is unknown and becomes an error there. withProcessor and withPart wrap a
 * finished binding in another, so a chain is built once and then only called. Buttons report 1 or
 * 0 in x, which is the part that withPart reads.
 */
#include "platform/input/Bindings.h"

#include "platform/input/InputState.h"

namespace tq {
namespace {

using Binding = InputAction::Binding;

// The keys are views and own no text, so they must point to something lasting, such as the
// literals below.
template <class T>
using Names = std::map<std::string_view, T>;

// Serves both the directions of a stick and the parts of a composite.
const Names<Vec2> directions{{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
const Names<Stick> sticks{{"leftStick", Stick::Left}, {"rightStick", Stick::Right}};

const Names<MouseButton> mouseButtons{
    {"leftButton", MouseButton::Left}, {"rightButton", MouseButton::Right}, {"middleButton", MouseButton::Middle}};

const Names<GamepadButton> gamepadButtons{{"buttonSouth", GamepadButton::South},
                                          {"buttonEast", GamepadButton::East},
                                          {"buttonWest", GamepadButton::West},
                                          {"buttonNorth", GamepadButton::North},
                                          {"select", GamepadButton::Select},
                                          {"start", GamepadButton::Start},
                                          {"leftShoulder", GamepadButton::LeftShoulder},
                                          {"rightShoulder", GamepadButton::RightShoulder},
                                          {"leftTrigger", GamepadButton::LeftTrigger},
                                          {"rightTrigger", GamepadButton::RightTrigger},
                                          {"dpad/up", GamepadButton::DpadUp},
                                          {"dpad/down", GamepadButton::DpadDown},
                                          {"dpad/left", GamepadButton::DpadLeft},
                                          {"dpad/right", GamepadButton::DpadRight}};

/// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> splitFirst(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash the first part is the whole path and the second is empty.
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

Binding bindButton(auto button) {
    return [button](const InputState& state) { return Vec2(state.held(button) ? 1 : 0, 0); };
}

Binding bindGamepad(std::string_view control) {
    // The whole name is tried before splitting, because names such as "dpad/up" contain a slash
    // themselves.
    if (gamepadButtons.contains(control))
        return bindButton(gamepadButtons.at(control));
    const auto [stickName, directionName] = splitFirst(control);
    if (!sticks.contains(stickName))
        return {};
    const Stick stick = sticks.at(stickName);
    // "leftStick" alone gives both axes, while "leftStick/up" gives a button.
    if (directionName.empty())
        return [stick](const InputState& state) { return state.stick(stick); };
    if (!directions.contains(directionName))
        return {};
    return [stick, direction = directions.at(directionName)](const InputState& state) {
        constexpr float pressPoint = 0.5f;
        // The dot product is the stick's deflection along the direction. At (0.3, 0.6) "up" reads
        // 0.6 and is pressed, "right" reads 0.3 and is not; at (0.7, 0.7) both are.
        return Vec2(glm::dot(state.stick(stick), direction) >= pressPoint ? 1 : 0, 0);
    };
}

Binding bindMouse(std::string_view control) {
    if (control == "position")
        return &InputState::pointerPosition;
    // Like the position above, this is a pointer to a member, called on the state that the binding
    // receives.
    if (control == "scroll")
        return &InputState::wheel;
    return mouseButtons.contains(control) ? bindButton(mouseButtons.at(control)) : Binding();
}

/// Wide, because any value that is left counts as a full press: a worn stick must not fire an engine.
float outsideDeadzone(float value) {
    constexpr float inner = 0.2f;
    constexpr float outer = 0.925f;
    // Stretches the range between the two limits over 0..1 and keeps the sign: 0.5625 gives 0.3625
    // / 0.725 = 0.5, and -0.5625 gives -0.5.
    return signOf(value) * inverseLerp(inner, outer, std::abs(value));
}

}  // namespace

Binding bindControl(std::string_view path) {
    // Only the first slash splits, so "<Gamepad>/dpad/left" leaves "dpad/left" whole for the
    // lookup.
    const auto [device, control] = splitFirst(path);
    Binding binding;
    if (device == "<Gamepad>" || device == "<XInputController>")
        binding = bindGamepad(control);
    else if (device == "<Mouse>")
        binding = bindMouse(control);
    else if (const auto key = keyFromName(control); key && device == "<Keyboard>")
        binding = bindButton(*key);
    // Unknown devices and unknown controls both end up here, so the message can show the full
    // path.
    if (!binding)
        fail("unknown control \"{}\"", path);
    return binding;
}

Binding withProcessor(Binding binding, std::string_view processor) {
    if (processor.empty())
        return binding;
    if (processor != "AxisDeadzone")
        fail("unknown processor \"{}\"", processor);
    return [binding = std::move(binding)](const InputState& state) {
        const Vec2 raw = binding(state);
        // Each axis is treated by itself, so a stick pushed almost straight up loses its slight
        // sideways drift.
        return Vec2(outsideDeadzone(raw.x), outsideDeadzone(raw.y));
    };
}

Binding withPart(Binding composite, std::string_view direction, Binding part) {
    if (!directions.contains(direction))
        fail("unknown direction \"{}\"", direction);
    // Each part adds a layer around the composite so far. Holding up and right gives (0,1) + (1,0)
    // = (1,1), which is not scaled to length 1; up and down together cancel out.
    return [composite = std::move(composite), part = std::move(part), along = directions.at(direction)](
               const InputState& state) { return composite(state) + along * part(state).x; };
}

}  // namespace tq
