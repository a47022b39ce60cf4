#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Labels understand <b>bold</b> and <color=#RRGGBB>colour</color>. Anything else in angle brackets is shown as it is.

namespace tq {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Makes a text that a player wrote safe to put inside a label with markup: none of it will be taken for a tag.
std::string literalText(std::string_view text);

std::vector<StyledCharacter> parseMarkup(std::string_view text);
std::vector<StyledCharacter> withoutMarkup(std::string_view text);

}  // namespace tq
