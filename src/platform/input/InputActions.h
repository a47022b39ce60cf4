#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Signal.h"

#include <deque>
#include <string>

namespace tq {

class InputState;

/// A named wish of the player, bound to any number of controls. The one that is moved furthest gives its value.
class InputAction {
public:
    using Binding = std::function<Vec2(const InputState&)>;

    /// When the value leaves zero and whenever it changes after that. A button action performs once for each press.
    Signal<Vec2> performed;

    /// When the value is back at zero.
    Signal<> canceled;

    const std::string& name() const { return name_; }

    /// A button gives (1, 0) while it is held.
    Vec2 value() const { return value_; }

    /// Whether it was performed in this frame.
    bool triggered() const { return triggered_; }

private:
    friend class InputActionMap;
    friend class InputActions;

    void update(const InputState& state, bool enabled);

    std::string name_;
    std::vector<Binding> bindings_;
    Vec2 value_;
    bool isButton_ = false;
    bool triggered_ = false;
};

class InputActionMap {
public:
    /// The actions of a disabled map rest at zero.
    bool enabled = false;

    const std::string& name() const { return name_; }

    /// Throws when there is none of this name.
    InputAction& action(std::string_view actionName);

private:
    friend class InputActions;

    std::string name_;
    std::deque<InputAction> actions_;
};

/// The maps of a JSON description, kept up to date in `Phase::Input` for as long as this object lives.
///
///     {"name": "Controls", "maps": [{"name": "Flight",
///         "actions": [{"name": "Steer", "type": "Value"}],
///         "bindings": [{"action": "Steer", "path": "<Gamepad>/leftStick", "processors": "AxisDeadzone"}]}]}
class InputActions {
public:
    /// Throws for a description with a mistake. All maps start disabled.
    explicit InputActions(std::string_view json);
    ~InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    const std::string& name() const { return name_; }

    /// Throws when there is none of this name.
    InputActionMap& map(std::string_view mapName);
    void setEnabled(bool enabled);

private:
    friend class Input;

    void update(const InputState& state);

    std::string name_;
    std::deque<InputActionMap> maps_;
};

}  // namespace tq
