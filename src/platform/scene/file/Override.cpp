#include "platform/scene/file/Override.h"

#include <algorithm>

namespace tq {
namespace {

bool isCounterpart(const Element& inherited, const Element& change) {
    if (inherited.name != change.name)
        return false;
    return change.name != "object" || (change.find("name") && inherited.valueOf("name") == change.valueOf("name"));
}

void overrideObjectContent(std::vector<Element>& content, std::vector<Element> changes) {
    std::vector<bool> changed(content.size());
    for (Element& change : changes) {
        std::size_t i = 0;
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

void overrideRecords(std::vector<Element>& records, std::vector<Element> changes) {
    std::erase_if(records, [&](const Element& old) { return std::ranges::count(changes, old.name, &Element::name); });
    std::ranges::move(changes, std::back_inserter(records));
}

}  // namespace

void applyOverride(Element& base, Element change) {
    for (Attribute& attribute : change.attributes)
        base.set(std::move(attribute));
    if (base.name == "object")
        overrideObjectContent(base.children, std::move(change.children));
    else
        overrideRecords(base.children, std::move(change.children));
}

}  // namespace tq
