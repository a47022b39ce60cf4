/*
 * Keeps an index into `options` and, while open, a list instantiated under the canvas with a
 * button for each option. Picking an item closes the list and sets the value, while the list's own
 * button only closes it. `list_` doubles as the open flag, and as long as it is set, `placed` fits
 * the list beside the control every frame.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr float gapToList = 8;
constexpr float gapToScreenEdge = 16;

ScrollView& scrollViewOf(SceneObject& list) {
    return Ref(list.findDescendant("List"))->get<ScrollView>();
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::fields(Fields& f) {
    Selectable::fields(f);
    FIELDS(f, options, value_, listTemplate, itemTemplate);
}

void Dropdown::setValue(int value) {
    const int before = value_;
    setValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged.emit(value_);
}

// With three options 7 becomes 2 and -1 becomes 0. With none there is no upper bound, so a value
// set before the options is kept.
void Dropdown::setValueWithoutNotify(int value) {
    value_ = std::max(0, options.empty() ? value : std::min(value, int(options.size()) - 1));
}

void Dropdown::open() {
    if (isOpen() || options.empty() || !rectTransform().isShown())
        return;
    list_ = listTemplate.instantiate(&rectTransform().inherited().canvas->object());
    list_->get<Button>().onClick.connect(*this, &Dropdown::close);
    for (int i = 0; i < int(options.size()); ++i)
        addItem(scrollViewOf(*list_).content->object(), i);
}

void Dropdown::addItem(SceneObject& parent, int index) {
    auto& item = itemTemplate.instantiate(&parent).get<Button>();
    item.object().name = fmt::format("{}{}", object().name, index);
    item.label().setText(options[index]);
    // Closing first means that handlers of `onValueChanged` find the dropdown closed.
    item.onClick.connect(*this, [this, index] {
        close();
        setValue(index);
    });
    if (index == value_) {
        item.chosen = true;
        item.select();
        scrollIntoView(item.rectTransform());
    }
}

void Dropdown::close() {
    // Emptying `list_` before the destruction makes a repeated call do nothing.
    if (const Ref<SceneObject> list = std::exchange(list_, nullptr)) {
        list->destroy();
        if (isActiveAndEnabled())
            select();
    }
}

bool Dropdown::onCancel() {
    // Has to be asked before `close`, which clears the answer.
    const bool wasOpen = isOpen();
    close();
    return wasOpen;
}

void Dropdown::onClicked(const PointerEvent& event) {
    if (isInteractable())
        open();
    Selectable::onClicked(event);
}

void Dropdown::refresh() {
    Selectable::refresh();
    label().setText(value_ >= 0 && value_ < int(options.size()) ? options[value_] : "");
}

// The list opens on the side that has room for it, downwards by choice, and scrolls where neither has.
void Dropdown::placed() {
    if (!isOpen())
        return;
    const RectTransform& canvas = rectTransform().inherited().canvas->rectTransform();
    const Rect pixels = rectTransform().screenRect();
    // Measured from the lower left corner of the canvas, to match the anchor of (0, 0) given to
    // the list below.
    const Rect own{canvas.fromScreen(pixels.min) - canvas.rect().min,
                   canvas.fromScreen(pixels.max) - canvas.rect().min};
    const float below = own.min.y - gapToList - gapToScreenEdge;
    const float above = canvas.size().y - own.max.y - gapToList - gapToScreenEdge;

    RectTransform& list = scrollViewOf(*list_).rectTransform();
    const float wanted = list.preferredHeight(own.size().x);
    // On a canvas 1000 high with the control from 300 to 350, there is 276 below and 626 above. A
    // list of 200 opens downwards; one of 400 opens upwards from 358; one of 900 also goes up, is
    // cut to 626 and scrolls.
    const bool downwards = below >= std::min(wanted, above);
    list.setAnchor({0, 0});
    list.sizeDelta = {own.size().x, std::min(wanted, downwards ? below : above)};
    list.anchoredPosition = {own.min.x, downwards ? own.min.y - gapToList - list.sizeDelta.y : own.max.y + gapToList};
}

void Dropdown::onDisable() {
    close();
}

}  // namespace tq
