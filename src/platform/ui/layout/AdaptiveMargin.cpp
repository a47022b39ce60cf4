/*
 * Chooses between two margins by the parent's width before placing; a width of exactly
 * `narrowBelow` takes `wide`.
 */
#include "platform/ui/layout/AdaptiveMargin.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(AdaptiveMargin);

void AdaptiveMargin::fields(Fields& f) {
    FIELDS(f, wide, narrow, narrowBelow);
}

void AdaptiveMargin::beforePlacing(Vec2 parentSize) {
    rectTransform().setMargin(parentSize.x < narrowBelow ? narrow : wide);
}

}  // namespace tq
