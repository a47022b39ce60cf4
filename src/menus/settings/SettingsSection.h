#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Slider;
class Text;

/// One section of the settings screen. It wires its controls when it first starts, and shows its labels and the record
/// whenever the screen opens. A press changes the record and takes effect at once; the screen saves when it closes.
class SettingsSection : public Component {
public:
    /// Also called after a change of language.
    virtual void SetStrings() {}

    /// Brings the controls into line with the record.
    virtual void showRecord() = 0;

protected:
    virtual void Init() = 0;

    /// The handler is told whether it was the increase button.
    void connectSteps(Button& decrease, Button& increase, const std::function<void(bool)>& step);

    static void setTitle(const Ref<Text>& label, std::string_view text);
    static void setShown(std::initializer_list<Ref<SceneObject>> objects, bool shown);

private:
    void start() final;
    void onEnable() final;

    bool wired_ = false;
};

/// A section with a row of buttons, of which the current choice looks chosen.
class ChoiceSection : public SettingsSection {
public:
    struct Choice {
        Ref<Button> button;
        std::string caption;  ///< Empty where the layout has it.
        bool isCurrent = false;
        std::function<void()> choose;
    };

    /// In the present language, and for the record as it stands.
    virtual std::vector<Choice> choices() = 0;

    void SetStrings() override;
    void showRecord() final { SetButtonsChosenStyle(); }
    void SetButtonsChosenStyle();

protected:
    void Init() override;

    /// The choice that hands `value` to an operation of the section.
    template <class Section, class Value>
    Choice choice(Ref<Button> button, std::string caption, Value value, Value current, void (Section::*choose)(Value)) {
        return {button, std::move(caption), value == current,
                [=, this] { (static_cast<Section*>(this)->*choose)(value); }};
    }
};

}  // namespace tq
