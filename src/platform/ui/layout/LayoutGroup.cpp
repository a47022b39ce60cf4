/*
 * Does what the layout groups have in common: it picks the children that take part, takes the
 * padding off, and hands the rest to the subclass's `widthOf`, `heightOf` and `place`. With no
 * such children, only the padding counts.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/Fields.h"
#include "platform/ui/layout/LayoutElement.h"

namespace tq {

void LayoutGroup::fields(Fields& f) {
    FIELDS(f, padding, spacing, align);
}

void LayoutGroup::refresh() {
    watch(seen_, {padding, spacing, align});
}

float LayoutGroup::contentWidth() {
    const auto all = items();
    return padding.total().x + (all.empty() ? 0 : widthOf(all));
}

// `width` includes the padding. A width smaller than the padding counts as zero room, not as a
// negative one.
float LayoutGroup::contentHeight(float width) {
    const auto all = items();
    return padding.total().y + (all.empty() ? 0 : heightOf(all, std::max(0.f, width - padding.total().x)));
}

void LayoutGroup::arrange() {
    Rect area = padding.shrink(rectTransform().rect());
    // Padding larger than the object would turn the area inside out; this makes it empty instead.
    area.max = glm::max(area.min, area.max);
    if (const auto all = items(); !all.empty())
        place(all, area);
}

std::vector<RectTransform*> LayoutGroup::items() const {
    std::vector<RectTransform*> items;
    for (const Ref<RectTransform>& child : rectTransform().children_)
        if (child && !child->limits().ignoreLayout)
            items.push_back(child.get());
    return items;
}

}  // namespace tq
