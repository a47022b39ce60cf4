#pragma once

#include "platform/text/Font.h"
#include "platform/text/Markup.h"

#include <span>

// Turns characters into lines of glyphs. All lengths are in ems, so one result serves every font size.

namespace tq {

struct TypeStyle {
    FontWeight weight = FontWeight::Regular;
    float tracking = 0;          ///< Added between characters.
    bool tabularDigits = false;  ///< All digits are equally wide, so that a running number stands still.

    bool operator==(const TypeStyle&) const = default;
};

struct ShapedCharacter : StyledCharacter {
    Glyph glyph;
    float x = 0;        ///< Where it begins, as if the whole text were one line.
    float width = 0;    ///< Without the tracking.
    float bearing = 0;  ///< From `x` to the glyph's origin.
};

/// The characters `begin` up to `end`, without the blanks and the line feed at which the line broke.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;  ///< It ends inside a word that is longer than a line.
};

std::vector<ShapedCharacter> shapeText(std::span<const StyledCharacter> text, const TypeStyle& style);

/// Breaks at line feeds, and where a line would be wider than `maxWidth`. An empty text has one empty line.
std::vector<TextLine> breakLines(std::span<const ShapedCharacter> text, float maxWidth);

float widestLine(std::span<const TextLine> lines);

}  // namespace tq
