/*
 * Translates SDL's events into the engine's input events and feeds them to `Input`.
 * `pumpDeviceEvents` empties SDL's queue and `handle` sends each event to the helper for its
 * device. Positions leave here in render coordinates with y pointing up, whereas SDL's point down.
 * Gamepads are opened when they are plugged in and closed when they are removed.
 */
#include "platform/system/window/DeviceEvents.h"

#include "platform/input/Input.h"
#include "platform/system/Display.h"
#include "platform/system/window/Window.h"

#include <SDL.h>

namespace tq {
namespace {

// Buttons and axes are cast by number below, without a table, so both enums have to count as SDL
// does.
static_assert(int(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT &&
              int(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

void feed(InputEvent event) {
    service<Input>().feed(std::move(event));
}

void feedMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    static const std::map<Uint8, MouseButton> buttons{{SDL_BUTTON_LEFT, MouseButton::Left},
                                                      {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                      {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
    // Further buttons, such as those on the side of a mouse, are ignored.
    if (!buttons.contains(event.button))
        return;
    // A click that brings the focus back comes without a motion before it.
    if (event.state == SDL_PRESSED)
        feed(MouseMoveEvent{window.toScreenPoint({event.x, event.y}, display())});
    feed(MouseButtonEvent{buttons.at(event.button), event.state == SDL_PRESSED});
}

void feedFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives a finger's place as a share of the window from its top left. (0.25, 0.25) at
    // 1920x1080 becomes (480, 810).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(display().renderSize());
    feed(TouchEvent{event.fingerId, position, event.type != SDL_FINGERUP});
}

void feedGamepadButton(const SDL_ControllerButtonEvent& event) {
    // SDL numbers extra buttons, such as paddles, after the d-pad; they are dropped.
    if (event.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        feed(GamepadButtonEvent{event.which, GamepadButton(event.button), event.state == SDL_PRESSED});
}

void feedGamepadAxis(const SDL_ControllerAxisEvent& event) {
    const auto axis = GamepadAxis(event.axis);
    // SDL's axes run from -32768 to 32767, so the lowest value would come out just below -1.
    const float value = std::max(-1.f, float(event.value) / SDL_JOYSTICK_AXIS_MAX);
    // SDL counts a stick pushed down as positive; here up is positive.
    const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    feed(GamepadAxisEvent{event.which, axis, pointsDown ? -value : value});
}

void plugGamepad(int deviceIndex) {
    // An added device comes with its index in SDL's current list, while every later event carries
    // the instance id. The plug event must use the instance id for the two to match.
    if (SDL_GameControllerOpen(deviceIndex))
        feed(GamepadPlugEvent{SDL_JoystickGetDeviceInstanceID(deviceIndex), true});
}

void unplugGamepad(SDL_JoystickID id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    feed(GamepadPlugEvent{id, false});
}

void handle(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_QUIT: return Engine::current().quit();
    case SDL_KEYDOWN:
    // A scancode names the key's place on the keyboard, whatever letter the layout puts there.
    // Repeats of a held key arrive as further presses.
    case SDL_KEYUP: return feed(KeyEvent{Key(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return feed(TextEvent{event.text.text});
    case SDL_TEXTEDITING: return feed(CompositionEvent{event.edit.text});
    case SDL_MOUSEMOTION:
        return feed(MouseMoveEvent{window.toScreenPoint({event.motion.x, event.motion.y}, display())});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return feedMouseButton(event.button, window);
    // The precise values keep the fractions of a smoothly scrolling wheel or touchpad.
    case SDL_MOUSEWHEEL: return feed(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return feedFinger(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED: return plugGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return unplugGamepad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return feedGamepadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return feedGamepadAxis(event.caxis);
    case SDL_WINDOWEVENT:
        // Other window events need nothing here, since `Window::follow` asks for the window's size
        // itself.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            feed(FocusLostEvent{});
        return;
    default: return;
    }
}

}  // namespace

void pumpDeviceEvents(const Window& window) {
    // Goes on until the queue is empty, so that no event is held over to the next call.
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, window);
}

}  // namespace tq
