/*
 * Reads the fields that drawn widgets share and looks up the control's colour that `tint` picks;
 * without a control or a tint it is white, which changes nothing.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Selectable.h"

namespace tq {

void Graphic::fields(Fields& f) {
    FIELDS(f, color, tint, raycastTarget);
}

Color Graphic::tintColor() const {
    const Selectable* control = rectTransform().inherited().control.get();
    switch (control ? tint : Tint::None) {
    case Tint::Fill: return control->look().fill;
    case Tint::Ink: return control->look().ink;
    case Tint::Mark: return control->look().mark;
    default: return Color::white();
    }
}

}  // namespace tq
