/*
 * Lays one element tree over another, in place. applyOverride() and overrideObjectContent() call
 * each other, so a change works its way down through matching children. fillSlot() has to run
 * first: it reads the slot that the base itself names before an attribute of the change could
 * replace it, and takes the added objects out of the change before the rest is merged.
 */
#include "platform/scene/file/Override.h"

#include <algorithm>

namespace tq {
namespace {

bool isCounterpart(const Element& inherited, const Element& change) {
    if (inherited.name != change.name)
        return false;
    // Components match by type alone. An object without a name in the change matches nothing, so
    // it is added.
    return change.name != "object" || (change.find("name") && inherited.valueOf("name") == change.valueOf("name"));
}

void overrideObjectContent(std::vector<Element>& content, std::vector<Element> changes) {
    std::vector<bool> changed(content.size());
    for (Element& change : changes) {
        std::size_t i = 0;
        // An inherited element takes one change, so a second change of the same component type
        // goes on to the second inherited one. The flags do not grow with the content, which keeps
        // added elements from being taken for counterparts.
        while (i < changed.size() && (changed[i] || !isCounterpart(content[i], change)))
            ++i;
        if (i == changed.size()) {
            content.push_back(std::move(change));
        } else if (change.valueOf("remove") == "true") {
            content.erase(content.begin() + static_cast<std::ptrdiff_t>(i));
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            changed[i] = true;
            applyOverride(content[i], std::move(change));
        }
    }
}

/// Moves the objects that `change` would add to `base` into the child that `base` names as its slot.
void fillSlot(Element& base, Element& change) {
    const Attribute* slot = base.find("slot");
    if (!slot || base.name != "object")
        return;
    Element holder{"object", {{"name", slot->value, slot->where}}, {}, change.where};
    std::vector<Element> kept;
    for (Element& child : change.children) {
        const auto matches = [&](const Element& inherited) { return isCounterpart(inherited, child); };
        const bool added = child.name == "object" && std::ranges::none_of(base.children, matches);
        (added ? holder.children : kept).push_back(std::move(child));
    }
    change.children = std::move(kept);
    // The holder is merged like any other change, so a slot child with a slot of its own passes
    // the objects further down.
    overrideObjectContent(base.children, {std::move(holder)});
}

void overrideRecords(std::vector<Element>& records, std::vector<Element> changes) {
    std::erase_if(records, [&](const Element& old) { return std::ranges::count(changes, old.name, &Element::name); });
    std::ranges::move(changes, std::back_inserter(records));
}

}  // namespace

void applyOverride(Element& base, Element change) {
    fillSlot(base, change);
    for (Attribute& attribute : change.attributes)
        base.set(std::move(attribute));
    if (base.name == "object")
        overrideObjectContent(base.children, std::move(change.children));
    else
        overrideRecords(base.children, std::move(change.children));
}

}  // namespace tq
