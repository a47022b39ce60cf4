/*
 * Gives the settings sections their common life cycle and button handling. Controls are wired
 * once, in start(), and from then on each enabling refreshes the labels and then the values. For a
 * section of choices, all three steps ask choices() for a new list, so captions and highlight
 * follow the present language and record.
 */
#include "menus/settings/SettingsSection.h"

#include "menus/Captions.h"
#include "menus/navigation/ToolCanvasScript.h"

namespace tq {

void SettingsSection::connectSteps(Button& decrease, Button& increase, const std::function<void(bool)>& step) {
    decrease.onClick.connect(*this, [step] { step(false); });
    increase.onClick.connect(*this, [step] { step(true); });
}

void SettingsSection::setTitle(const Ref<Text>& label, std::string_view text) {
    label->setText(toUpper(text));
}

void SettingsSection::setShown(std::initializer_list<Ref<SceneObject>> objects, bool shown) {
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->setActive(shown);
}

void SettingsSection::start() {
    Init();
    // Until this is set, onEnable does nothing, so no section shows values before Init has
    // prepared its controls; the UI scale slider, for one, needs its range first. The direct call
    // then makes up for the skipped refresh.
    wired_ = true;
    onEnable();
}

void SettingsSection::onEnable() {
    if (!wired_)
        return;
    SetStrings();
    showRecord();
}

void ChoiceSection::Init() {
    // Connecting once is enough: each handler keeps its button's fixed value and does not depend
    // on which choice was current.
    for (const Choice& choice : choices())
        choice.button->onClick.connect(*this, choice.choose);
}

void ChoiceSection::SetStrings() {
    for (const Choice& choice : choices())
        if (!choice.caption.empty())
            setCaption(*choice.button, choice.caption);
}

void ChoiceSection::SetButtonsChosenStyle() {
    // Restyles every button, so the former choice loses its look as the new one gains it.
    for (const Choice& choice : choices())
        ToolCanvasScript::SetButtonChosenStyle(*choice.button, choice.isCurrent);
}

}  // namespace tq
