/*
 * Lets a script press interface objects by name and list what can be seen. A click gathers the
 * visible matches, scrolls each into view in turn and presses the first whose middle is free. The
 * listings walk over the controls or texts and print those that show. Each command lays out the
 * interface first, because the rectangles it reads depend on that.
 */
#include "platform/scene/Scene.h"
#include "platform/system/Display.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Text.h"
#include "playtest/script/Script.h"

#include <fmt/format.h>

namespace tq {
namespace {

bool isVisible(const RectTransform& rect) {
    // Something faded out entirely, be it through a parent, counts as hidden although it is shown.
    return rect.isShown() && rect.inherited().alpha > 0;
}

/// For "Row/Delete", the object must be named "Delete" and lie somewhere below one named "Row".
bool answersTo(const SceneObject& object, std::span<const std::string_view> names) {
    if (object.name != names.back())
        return false;
    std::size_t left = names.size() - 1;
    // Walks up and ticks off the wanted names from the last to the first, passing over others. For
    // "Menu/Row/Delete", left starts at 2, drops to 1 at Row and to 0 at a Menu above it.
    for (const SceneObject* above = object.parent(); above && left > 0; above = above->parent())
        left -= above->name == names[left - 1];
    return left == 0;
}

std::vector<Ref<RectTransform>> findRectangles(std::string_view path) {
    const std::vector<std::string_view> names = splitText(path, "/");
    std::vector<Ref<RectTransform>> matches;
    // Inactive ones are included so that a click can tell a hidden object from a name that does
    // not exist.
    for (RectTransform* rect : scene().findAll<RectTransform>(Include::Inactive))
        if (!names.empty() && answersTo(rect->object(), names))
            matches.emplace_back(rect);
    if (matches.empty())
        fail("the interface has no object of this name");
    return matches;
}

/// What takes a press on the middle of the rectangle instead of it; empty when nothing does.
std::string obstacleTo(const RectTransform& rect) {
    const Vec2 middle = rect.screenRect().center();
    if (!display().safeArea().contains(middle))
        return "it lies off the screen";
    const SceneObject* hit = eventSystem().raycast(middle);
    if (!hit)
        return "it takes no presses";
    // A hit on a child, such as the label of a button, counts as the object itself.
    return hit->isInside(rect.object()) ? "" : "it is covered by " + hit->path();
}

const ScriptCommand click("click OBJECT [NUMBER]", [](Script& script, Words& words) {
    layOutInterface();
    std::vector<Ref<RectTransform>> matches = findRectangles(words.word());
    // Comes before the number is applied, so numbers count just the visible matches.
    std::erase_if(matches, [](const auto& rect) { return !isVisible(*rect); });
    if (!words.atEnd()) {
        // Numbers start at 1. A 0 wraps round to the largest index and is refused by the range
        // check.
        const auto index = std::size_t(words.next<int>()) - 1;
        if (index >= matches.size())
            fail("only {} of this name can be seen", matches.size());
        matches = {matches[index]};
    }
    // Stands when no visible match is left; otherwise the reason of the last match tried replaces
    // it.
    std::string problem = "it is hidden";
    for (const Ref<RectTransform>& rect : matches) {
        scrollIntoView(*rect, true);
        // Scrolling moves the rectangle, so its middle has to be worked out again before it is
        // tested and pressed.
        layOutInterface();
        problem = obstacleTo(*rect);
        if (problem.empty())
            return script.driver.clickAt(rect->screenRect().center());
    }
    fail("{}", problem);
});

std::string labelOf(const SceneObject& control) {
    std::string label;
    // Joins the texts inside a control, so one with "Play" and "3" is listed as "Play | 3".
    for (const Text* text : control.findAllInChildren<Text>())
        if (text->enabled() && !text->text().empty())
            label += (label.empty() ? "" : " | ") + text->text();
    return label;
}

const ScriptCommand ui("ui", [](Script& script, Words&) {
    layOutInterface();
    for (const Selectable* control : scene().findAll<Selectable>()) {
        const auto* rect = control->object().find<RectTransform>();
        if (!rect || !isVisible(*rect))
            continue;
        const Vec2 middle = rect->screenRect().center();
        // Unlike a click, this does not scroll, so a control marked out-of-reach may still be one
        // that a click can bring into view.
        script.print(fmt::format("{} {:?} at {:.0f} {:.0f}{}{}{}{}", control->object().name, labelOf(control->object()),
                                 middle.x, middle.y, control->chosen ? " chosen" : "",
                                 control->isSelected() ? " focused" : "", control->isInteractable() ? "" : " disabled",
                                 obstacleTo(*rect).empty() ? "" : " out-of-reach"));
    }
});

const ScriptCommand texts("texts", [](Script& script, Words&) {
    layOutInterface();
    for (const Text* text : scene().findAll<Text>())
        if (const auto* rect = text->object().find<RectTransform>(); rect && isVisible(*rect) && !text->text().empty())
            script.print(fmt::format("{} {:?}", text->object().name, text->text()));
});

}  // namespace
}  // namespace tq
