/*
 * Builds named maps of actions from a JSON description and turns input states into signals. The
 * constructor reads the actions and their bindings and then registers the set with Input, which
 * calls update each frame until the destructor takes it off the list. Each action compares its new
 * value with the last one to decide between performed and canceled.
 */
#include "platform/input/InputActions.h"

#include "platform/input/Bindings.h"
#include "platform/input/Input.h"

#include <nlohmann/json.hpp>

namespace tq {
namespace {

using Json = nlohmann::json;

template <class Items>
auto& findNamed(Items& items, std::string_view name, std::string_view kind) {
    for (auto& item : items)
        if (item.name() == name)
            return item;
    fail("no input {} is named \"{}\"", kind, name);
}

void addBinding(std::vector<InputAction::Binding>& bindings, const Json& description) {
    const std::string path = description.at("path");
    if (description.value("isComposite", false)) {
        if (path != "2DVector")
            fail("unknown composite \"{}\"", path);
        // The composite starts as zero, and the parts that follow wrap this last entry. Their
        // order in the description therefore matters: a part belongs to the binding just before
        // it.
        bindings.emplace_back([](const InputState&) { return Vec2(); });
        return;
    }
    InputAction::Binding binding = withProcessor(bindControl(path), description.value("processors", ""));
    if (!description.value("isPartOfComposite", false))
        bindings.push_back(std::move(binding));
    else if (bindings.empty())
        fail("\"{}\" is part of no composite", path);
    else
        bindings.back() = withPart(bindings.back(), description.value("name", ""), std::move(binding));
}

}  // namespace

void InputAction::update(const InputState& state, bool enabled) {
    Vec2 strongest;
    if (enabled)
        for (const Binding& binding : bindings_)
            if (const Vec2 value = binding(state); lengthSquared(value) > lengthSquared(strongest))
                strongest = value;

    // The new value is stored before any signal goes out, so handlers already see it.
    const Vec2 before = std::exchange(value_, strongest);
    const bool active = value_ != Vec2();
    // A button triggers only on leaving zero, other types on each change to a value that is not
    // zero. Over 0, 0.5, 0.8, 0 a button performs once and another type twice; both cancel once.
    triggered_ = active && (isButton_ ? before == Vec2() : value_ != before);
    if (triggered_)
        performed.emit(value_);
    else if (!active && before != Vec2())
        canceled.emit();
}

InputAction& InputActionMap::action(std::string_view actionName) {
    return findNamed(actions_, actionName, "action");
}

InputActions::InputActions(std::string_view json) {
    try {
        const Json description = Json::parse(json);
        name_ = description.value("name", "");
        for (const Json& mapDescription : description.at("maps")) {
            InputActionMap& map = maps_.emplace_back();
            map.name_ = mapDescription.at("name");
            for (const Json& actionDescription : mapDescription.at("actions")) {
                InputAction& action = map.actions_.emplace_back();
                action.name_ = actionDescription.at("name");
                action.isButton_ = actionDescription.at("type") == "Button";
            }
            // Read after the actions, since each binding looks up its action by name.
            for (const Json& binding : mapDescription.at("bindings"))
                addBinding(map.action(binding.value("action", "")).bindings_, binding);
        }
    } catch (const std::exception& error) {
        fail("input actions: {}", error.what());
    }
    // Comes last, so a failed description leaves no pointer behind. Input keeps the address, so
    // the object must stay where it is.
    service<Input>().actionSets_.push_back(this);
}

InputActions::~InputActions() {
    // The engine or its input service may already be gone when a set is destroyed.
    if (Input* devices = Engine::exists() ? findService<Input>() : nullptr)
        std::erase(devices->actionSets_, this);
}

InputActionMap& InputActions::map(std::string_view mapName) {
    return findNamed(maps_, mapName, "map");
}

// Emits nothing itself; active actions are canceled at the next update.
void InputActions::setEnabled(bool enabled) {
    for (InputActionMap& map : maps_)
        map.enabled = enabled;
}

void InputActions::update(const InputState& state) {
    for (InputActionMap& map : maps_)
        for (InputAction& action : map.actions_)
            action.update(state, map.enabled);
}

}  // namespace tq
