/*
 * Shared helpers that fill the sliders, captions and toasts of the editor's panels and switch
 * groups of objects.
 */
#include "editor/panels/PanelWidgets.h"

#include "core/hud/Toast.h"

namespace tq {

void setUpSlider(Slider& slider, Vec2 limits, float value) {
    // The handlers are off while range and value change, so neither step can reach them, and
    // return afterwards.
    const Signal<float> handlers = std::exchange(slider.onValueChanged, {});
    slider.setRange(limits.x, limits.y);
    slider.setValue(value);
    slider.onValueChanged = handlers;
}

void showValue(Text& text, std::string_view label, std::string_view value) {
    text.setText(L::labelled(firstLetterToUpper(label), value));
}

void showHint(std::string_view text) {
    Toast::Show(firstLetterToUpper(text));
}

void setAllShown(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects)
        object->setActive(shown);
}

}  // namespace tq
