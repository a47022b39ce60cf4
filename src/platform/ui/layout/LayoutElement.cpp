/*
 * Reads a child's size wishes from the scene and watches them for changes; the layout groups take
 * them from here through `limits()`.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::fields(Fields& f) {
    std::optional<float> width;
    std::optional<float> height;
    FIELDS(f, minWidth, minHeight, maxWidth, maxHeight, preferredWidth, preferredHeight, width, height);
    FIELDS(f, flexibleWidth, flexibleHeight, ignoreLayout);
    // Applied after the other fields, so the short form replaces a minimum, maximum or preferred
    // size given beside it.
    if (width)
        minWidth = maxWidth = preferredWidth = *width;
    if (height)
        minHeight = maxHeight = preferredHeight = *height;
}

// The flag goes in as a float so that all nine values share one array.
void LayoutElement::refresh() {
    watch(seen_, {minWidth, minHeight, maxWidth, maxHeight, preferredWidth, preferredHeight, flexibleWidth,
                  flexibleHeight, float(ignoreLayout)});
}

}  // namespace tq
