#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tq {

enum class FontWeight { Regular, SemiBold, Bold };

/// Japanese and Chinese draw many of the characters they share differently.
enum class HanForms { Japanese, Chinese };

/// One character's shape in one font.
struct Glyph {
    std::uint32_t index = 0;  ///< 0 where no font has the character.
    std::uint8_t face = 0;
    float advance = 0;  ///< In ems.
};

/// A glyph as it is set among its neighbours.
struct SetGlyph {
    Glyph glyph;                ///< Its `advance` is how far the pen moves on, with the kerning to the next glyph.
    Vec2 offset;                ///< From the pen to the glyph's origin, in ems.
    std::uint32_t cluster = 0;  ///< The first of the characters it stands for.
};

/// What a run is set with besides the font's own kerning and marks.
struct ShapingFeatures {
    bool ligatures = true;  ///< Off for letters spaced apart, which the joined forms would not match.
    bool capitals = false;  ///< Dashes, brackets and colons rise to the middle of capitals.

    bool operator==(const ShapingFeatures&) const = default;
};

struct GlyphBitmap {
    IVec2 size;
    IVec2 offset;                        ///< From the pen to the lower left corner, y up.
    std::vector<std::uint8_t> coverage;  ///< Bottom row first.
};

/// The game's typeface, Inter, with Noto Sans CJK for what it lacks. Each font file is opened when first needed.
/// Main thread only; needs no window.
namespace font {

constexpr float capHeight = 0.727f;  ///< In ems.

/// Opens the faces of the Latin script ahead of their first use, which waited 6 ms for them. Whoever calls it from
/// another thread joins that thread before any text is set.
void prepare();

/// Call it when the language changes. It lasts for this run of the game.
void setHanForms(HanForms forms);
HanForms hanForms();

/// Whether the quotation marks, dashes and dots that Chinese and Japanese share with Latin scripts take the full width
/// of an ideograph, from the font for Han, as they do in those languages' own texts. Set with the language.
void setWidePunctuation(bool wide);

/// Where Inter is not installed the system offers another font; with none at all this throws.
Glyph glyph(char32_t character, FontWeight weight);

/// Sets characters of one weight in a line, as the fonts' rules want. Each character is taken from the first font that
/// has it, and each stretch of one font and one script is shaped on its own. Clusters rise from left to right.
/// What it returns lasts until the next call.
const std::vector<SetGlyph>& shape(std::u32string_view text, FontWeight weight, ShapingFeatures features);

/// `shift` moves the shape right by a fraction of a pixel.
GlyphBitmap rasterize(Glyph glyph, float pixelsPerEm, float shift);

}  // namespace font
}  // namespace tq
