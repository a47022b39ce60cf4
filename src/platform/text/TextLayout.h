#pragma once

#include "platform/text/Font.h"
#include "platform/text/Markup.h"

#include <span>

// Turns characters into lines of glyphs. All lengths are in ems, so one result serves every font size.

namespace tq {

struct TypeStyle {
    FontWeight weight = FontWeight::Regular;
    float tracking = 0;          ///< Added between characters. Letters spaced apart are never joined.
    bool tabularDigits = false;  ///< All digits are equally wide, so that a running number stands still.

    bool operator==(const TypeStyle&) const = default;
};

struct ShapedCharacter : StyledCharacter {
    float x = 0;      ///< Where it begins, as if the whole text were one line.
    float width = 0;  ///< With the kerning to the next, without the tracking. Joined characters share their glyph's.
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 origin;                ///< As if the whole text were one line, the baseline at 0.
    std::size_t character = 0;  ///< The first of those it stands for, which gives it its colour.
};

/// Kerned, and with the fonts' other rules for setting a line. The glyphs follow the characters' order.
struct ShapedText {
    std::vector<ShapedCharacter> characters;
    std::vector<PlacedGlyph> glyphs;
};

/// The characters `begin` up to `end`, without the blanks and the line feed at which the line broke.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;  ///< It ends inside a word that is longer than a line.
};

ShapedText shapeText(std::span<const StyledCharacter> text, const TypeStyle& style);

/// Breaks at line feeds, and where a line would be wider than `maxWidth`. An empty text has one empty line.
std::vector<TextLine> breakLines(std::span<const ShapedCharacter> text, float maxWidth);

float widestLine(std::span<const TextLine> lines);

}  // namespace tq
