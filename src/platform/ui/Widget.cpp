/*
 * Looks up a widget's rectangle on first use and keeps it, and registers two components, listing
 * the fields of the canvas group.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

namespace tq {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

RectTransform& Widget::rectTransform() const {
    if (!rectTransform_)
        rectTransform_ = RectTransform::of(object());
    return *rectTransform_;
}

void CanvasGroup::fields(Fields& f) {
    FIELDS(f, alpha, interactable, blocksRaycasts);
}

}  // namespace tq
