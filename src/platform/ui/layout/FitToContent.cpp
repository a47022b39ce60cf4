/*
 * Registers the component and lists `width` and `height` as its fields.
 */
#include "platform/ui/layout/FitToContent.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(FitToContent);

void FitToContent::fields(Fields& f) {
    FIELDS(f, width, height);
}

}  // namespace tq
