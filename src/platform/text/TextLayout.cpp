#include "platform/text/TextLayout.h"

#include "platform/base/Error.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>

namespace tq {
namespace {

using Characters = std::span<const ShapedCharacter>;

/// Lets a line be exactly as wide as its rectangle, whatever the rounding.
constexpr float widthTolerance = 1e-3f;

bool isBlank(char32_t code) {
    return code <= ' ' || code == U'\u3000';
}

bool takesNoRoom(char32_t code) {
    return (code < ' ' && code != '\t') || u_hasBinaryProperty(UChar32(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

TextLine lineOf(Characters text, std::size_t begin, std::size_t end) {
    while (end > begin && isBlank(text[end - 1].code))
        --end;
    return {begin, end, end > begin ? text[end - 1].x + text[end - 1].width - text[begin].x : 0};
}

using MakeBreaker = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> madeBy(MakeBreaker make, std::string_view rules) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(make(icu::Locale::getRoot(), status));
    if (!breaker)
        fail("the rules for {} are missing", rules);
    return breaker;
}

icu::BreakIterator& lineBreaker() {
    static const auto breaker = madeBy(icu::BreakIterator::createLineInstance, "breaking lines");
    return *breaker;
}

/// Finds words by their dictionary where no spaces divide them, as in Chinese and Japanese.
icu::BreakIterator& wordBreaker() {
    static const auto breaker = madeBy(icu::BreakIterator::createWordInstance, "finding words");
    return *breaker;
}

/// Written without spaces between its words: Han, kana and the marks that go with them.
bool isUnspaced(char32_t code) {
    const auto c = UChar32(code);
    return uscript_hasScript(c, USCRIPT_HAN) || uscript_hasScript(c, USCRIPT_HIRAGANA) ||
           uscript_hasScript(c, USCRIPT_KATAKANA);
}

/// Of a borrowed word, which the dictionary of words may not know: パーソナライズ is one word, not パー|ソ|ナラ|イズ.
bool isKatakanaLetter(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    return code == U'ー' || uscript_getScript(UChar32(code), &status) == USCRIPT_KATAKANA;
}

/// The positions after `begin` at which a new line may start, and last of all `end`.
std::vector<std::size_t> breakOpportunities(Characters text, std::size_t begin, std::size_t end) {
    // One code unit for each character keeps the positions alike; those beyond 16 bits break like an ideograph.
    icu::UnicodeString units;
    for (std::size_t i = begin; i < end; ++i)
        units += text[i].code > 0xFFFF ? u'\u4E00' : char16_t(text[i].code);
    icu::BreakIterator& breaker = lineBreaker();
    breaker.setText(units);
    // Lines may break between any two ideographs or kana, but a reader expects a word to stay whole: 噴射, not 噴|射.
    icu::BreakIterator& words = wordBreaker();
    words.setText(units);
    std::vector<std::size_t> positions;
    for (int at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) {
        const std::size_t position = begin + std::size_t(at);
        const char32_t before = text[position - 1].code;
        const bool insideWord =
            position < end && ((isUnspaced(before) && isUnspaced(text[position].code) && !words.isBoundary(at)) ||
                               (isKatakanaLetter(before) && isKatakanaLetter(text[position].code)));
        if (!insideWord)
            positions.push_back(position);
    }
    return positions;
}

void wrapParagraph(Characters text, std::size_t begin, std::size_t end, float maxWidth, std::vector<TextLine>& lines) {
    const auto fits = [&](std::size_t until) { return lineOf(text, begin, until).width <= maxWidth + widthTolerance; };
    if (!fits(end)) {
        std::size_t wordBegin = begin;
        for (const std::size_t wordEnd : breakOpportunities(text, begin, end)) {
            if (!fits(wordEnd) && wordBegin > begin)
                lines.push_back(lineOf(text, std::exchange(begin, wordBegin), wordBegin));
            for (std::size_t cut = begin + 1; cut < wordEnd; ++cut) {
                if (cut > wordBegin && !isBlank(text[cut].code) && !fits(cut + 1)) {
                    lines.push_back(lineOf(text, std::exchange(begin, cut), cut));
                    lines.back().splitsWord = true;
                }
            }
            wordBegin = wordEnd;
        }
    }
    lines.push_back(lineOf(text, begin, end));
}

/// Sets characters of one weight in one piece, from `pen` on, and says where the pen ends. The first is the text's
/// `first`.
float setRun(std::span<const StyledCharacter> run, FontWeight weight, const TypeStyle& style, float pen,
             std::size_t first, ShapedText& shaped) {
    std::u32string codes;
    for (const StyledCharacter& character : run)
        codes += character.code == '\t' ? U' ' : character.code;
    const bool capitals = std::ranges::any_of(codes, [](char32_t code) { return u_isUUppercase(UChar32(code)); }) &&
                          std::ranges::none_of(codes, [](char32_t code) { return u_isULowercase(UChar32(code)); });
    const std::vector<SetGlyph>& set =
        font::shape(codes, weight, {.ligatures = style.tracking == 0, .capitals = capitals});

    for (std::size_t i = 0; i < (set.empty() ? run.size() : set[0].cluster); ++i)
        shaped.characters.push_back({run[i], pen, 0});
    for (std::size_t glyph = 0; glyph < set.size();) {
        // The glyphs of a cluster, and the characters that they stand for, which share its advance.
        const std::uint32_t cluster = set[glyph].cluster;
        float advance = 0;
        for (; glyph < set.size() && set[glyph].cluster == cluster; ++glyph) {
            shaped.glyphs.push_back({set[glyph].glyph, Vec2(pen + advance, 0) + set[glyph].offset, first + cluster});
            advance += set[glyph].glyph.advance;
        }
        const std::size_t characters = (glyph < set.size() ? set[glyph].cluster : run.size()) - cluster;
        for (std::size_t i = cluster; i < cluster + characters; ++i) {
            shaped.characters.push_back({run[i], pen, advance / float(characters)});
            pen += advance / float(characters) + style.tracking;
        }
    }
    return pen;
}

}  // namespace

ShapedText shapeText(std::span<const StyledCharacter> text, const TypeStyle& style) {
    ShapedText shaped;
    shaped.characters.reserve(text.size());
    shaped.glyphs.reserve(text.size());
    const auto weightOf = [&](std::size_t i) { return text[i].bold ? FontWeight::Bold : style.weight; };
    // Such a digit stands alone, for kerning would move it and its neighbours as it changes.
    const auto isTabular = [&](std::size_t i) {
        return style.tabularDigits && text[i].code >= '0' && text[i].code <= '9';
    };
    float pen = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        if (takesNoRoom(text[begin].code)) {
            shaped.characters.push_back({text[begin++], pen, 0});
        } else if (isTabular(begin)) {
            const Glyph glyph = font::glyph(text[begin].code, weightOf(begin));
            const float width = font::glyph('0', weightOf(begin)).advance;
            shaped.glyphs.push_back({glyph, Vec2(pen + (width - glyph.advance) / 2, 0), begin});
            shaped.characters.push_back({text[begin++], pen, width});
            pen += width + style.tracking;
        } else {
            std::size_t end = begin + 1;
            while (end < text.size() && weightOf(end) == weightOf(begin) && !takesNoRoom(text[end].code) &&
                   !isTabular(end))
                ++end;
            pen = setRun(text.subspan(begin, end - begin), weightOf(begin), style, pen, begin, shaped);
            begin = end;
        }
    }
    return shaped;
}

std::vector<TextLine> breakLines(Characters text, float maxWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i].code == '\n')
            wrapParagraph(text, std::exchange(begin, i + 1), i, maxWidth, lines);
    return lines;
}

float widestLine(std::span<const TextLine> lines) {
    float widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

}  // namespace tq
