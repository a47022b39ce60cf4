#pragma once

#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

/// In capitals, as most buttons have it.
inline void setCaption(Selectable& control, std::string_view text) {
    control.label().setText(toUpper(text));
}

/// With a capital first letter.
inline void setLabel(Selectable& control, std::string_view text) {
    control.label().setText(firstLetterToUpper(text));
}

}  // namespace tq
