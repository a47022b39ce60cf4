#include "editor/panels/PanelWidgets.h"

#include "core/hud/Toast.h"
#include "menus/music/MusicManager.h"

namespace tq {

void onPress(Button& button, Component& owner, std::function<void()> handler) {
    button.onClick.connect(owner, [handler = std::move(handler)] {
        MusicManager::playClick();
        handler();
    });
}

void setUpSlider(Slider& slider, Vec2 limits, float value) {
    const Signal<float> handlers = std::exchange(slider.onValueChanged, {});
    slider.setRange(limits.x, limits.y);
    slider.setValue(value);
    slider.onValueChanged = handlers;
}

void showValue(Text& text, std::string_view label, std::string_view value) {
    text.setText(fmt::format("{}: {}", firstLetterToUpper(label), value));
}

void showHint(std::string_view text) {
    Toast::Show(firstLetterToUpper(text));
}

void setAllShown(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects)
        object->setActive(shown);
}

}  // namespace tq
