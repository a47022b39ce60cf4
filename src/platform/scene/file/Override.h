#pragma once

#include "platform/scene/file/Element.h"

namespace tq {

/// Lays `change` over `base`, which came from a template or a style.
///
/// Attributes replace those of the same name. In an object, a child object changes the base's child of the same name,
/// and the nth component of a type the base's nth; what has no counterpart is added, and `remove="true"` takes the
/// counterpart away. In a component, child elements replace all those of the same name.
/// Where the base has a `slot`, added objects go into its child of that name.
void applyOverride(Element& base, Element change);

}  // namespace tq
