#pragma once

#include "platform/scene/file/Variables.h"

namespace tq {

/// Takes a name or a bracketed formula off the front of `text`, and gives its value. See `Variables`.
std::string takeFormula(std::string_view& text, const Variables& variables);

/// False for "false", "0" and the empty text.
bool isTrue(std::string_view value);

}  // namespace tq
