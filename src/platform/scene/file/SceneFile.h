#pragma once

#include "platform/scene/file/Element.h"

namespace tq {

/// The root element of the asset "NAME.xml", with all shorthand written out: templates and their overrides, values,
/// formulas, styles, repeats and conditions (docs/scene-files.md). A file is read once in a process.
const Element& readSceneFile(std::string_view name);

/// Whether `readSceneFile` has this one ready, and would return it at once.
bool isSceneFileRead(std::string_view name);

/// Frees what `readSceneFile` gave, which would work it out again. Nothing may be being built from it.
void forgetSceneFile(std::string_view name);

/// Takes XML text as if it were a file, and gives the name that it goes by.
std::string addSceneText(std::string_view xml);

}  // namespace tq
