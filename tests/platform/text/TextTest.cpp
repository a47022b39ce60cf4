/*
 * Follows text from bytes to placed lines: decoding and letter case, numbers and sorting by
 * culture, markup, shaping into glyphs, line breaking and editing. The helpers chain the same
 * steps, from markup or plain text through shapeText to breakLines, and turn the result into
 * strings or widths that are easy to compare. Characters and glyphs are separate lists, since a
 * joined glyph covers several characters and an invisible character has none; a glyph names its
 * character by index. The culture and the Han forms are shared settings, so a test sets them
 * before it shapes or formats.
 */
#include "platform/text/Culture.h"
#include "platform/text/LineEditor.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using testing::ElementsAre;
using TextTest = SceneTest;

// Takes the characters from begin up to, but not including, end, the same half-open range that a
// TextLine holds.
std::string lettersOf(const auto& characters, std::size_t begin, std::size_t end) {
    std::u32string codes;
    for (std::size_t i = begin; i < end; ++i)
        codes += characters[i].code;
    return encodeUtf8(codes);
}

/// The lines of `text` in a room as wide as `sample`.
std::vector<std::string> wrapped(std::string_view text, std::string_view sample) {
    // The sample is measured in a room of 1000, wide enough to keep it on one line, so a test can
    // state its width in letters instead of font units.
    const float width = widestLine(breakLines(shapeText(withoutMarkup(sample), {}).characters, 1000));
    const auto shaped = shapeText(withoutMarkup(text), {}).characters;
    std::vector<std::string> lines;
    // A tilde marks a line that ends inside a word, which tells a forced split from an ordinary
    // break.
    for (const TextLine& line : breakLines(shaped, width))
        lines.push_back(lettersOf(shaped, line.begin, line.end) + (line.splitsWord ? "~" : ""));
    return lines;
}

TEST_F(TextTest, LetterCaseCoversTheGamesScripts) {
    // One ß becomes two letters, so the result may have more characters than the input. Scripts
    // without case pass unchanged.
    EXPECT_EQ(toUpper("größe écran язык 言語"), "GRÖSSE ÉCRAN ЯЗЫК 言語");
    EXPECT_EQ(toLower("ÉЯ"), "éя");
    EXPECT_EQ(firstLetterToUpper("язык игры"), "Язык игры");
    EXPECT_EQ(firstLetterToUpper(""), "");
    // FF never occurs in UTF-8, and E6 opens a sequence of three bytes that is cut off here. Each
    // gives one replacement character, and decoding goes on.
    EXPECT_EQ(decodeUtf8("a\xFF\xE6"), U"a\uFFFD\uFFFD");
}

TEST_F(TextTest, NumbersAndSortingFollowTheCulture) {
    culture::set("de_DE");
    EXPECT_EQ(culture::grouped(10752), "10.752");
    EXPECT_EQ(culture::shortest(0.1f), "0,1");
    // By bytes Ä would come after b; the German order files it under A.
    EXPECT_LT(culture::compare("Äpfel", "birne"), 0);
    // Only month and year are compared, which leaves the clock time and its format open.
    EXPECT_THAT(culture::dateAndTime(std::chrono::sys_days(std::chrono::year(2020) / 6 / 15)),
                testing::HasSubstr(".06.20"));
    culture::set("en_US");
    // A half is rounded up, where rounding to the even neighbour would give 1234.
    EXPECT_EQ(culture::fixed(1234.5, 0), "1235");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(culture::fixed(-0.001, 2), "0.00");
    EXPECT_EQ(culture::trimmed(1.5, 3), "1.5");
    culture::set("");
}

TEST_F(TextTest, TagsStyleTheTextAndAnythingElseIsShown) {
    // Tag names ignore case, and an inner tag ends without touching the outer one: c is bold again
    // without the colour.
    const auto styled = parseMarkup("a<B><color=#FF0000>b</color>c</b>d");
    ASSERT_EQ(lettersOf(styled, 0, styled.size()), "abcd");
    EXPECT_TRUE(!styled[0].bold && styled[1].bold && styled[2].bold && !styled[3].bold);
    EXPECT_EQ(styled[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(styled[2].color);

    // None of these is a complete tag: closers without an opener, a colour with too few digits,
    // and a minus sign that is no hex digit. They are plain ASCII, so the byte count equals the
    // number of characters shown.
    for (const std::string text : {"<", "1 < 2 > 0", "</b></color>", "<color=#12>x", "<color=#-12345>"})
        EXPECT_EQ(parseMarkup(text).size(), text.size()) << text;
    const auto literal = parseMarkup("<b>" + literalText("</b><color=#FF0000>") + "</b>");
    EXPECT_EQ(lettersOf(literal, 0, literal.size()), "</b><color=#FF0000>");
    // The escaped closer inside is mere text, so the bold set around it lasts to the last
    // character.
    EXPECT_TRUE(literal.back().bold);
}

/// From the first character's start to the last one's end.
float widthOf(std::string_view text, const TypeStyle& style = {}) {
    return widestLine(breakLines(shapeText(withoutMarkup(text), style).characters, 1000));
}

TEST_F(TextTest, KernedPairsAreSetCloserThanTheirAdvances) {
    constexpr float tracking = 0.12f;
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold}) {
        for (const auto& [pair, kerned] :
             {std::pair("To", true), {"AV", true}, {"Ty", true}, {"ГА", true}, {"HH", false}}) {
            SCOPED_TRACE(fmt::format("{} in weight {}", pair, int(weight)));
            const std::u32string codes = decodeUtf8(pair);
            const float advances = font::glyph(codes[0], weight).advance + font::glyph(codes[1], weight).advance;
            // The 0.02 keeps rounding from passing as kerning. The next check bounds it at 0.3, so
            // that the letters do not run into each other.
            EXPECT_EQ(widthOf(pair, {weight}) < advances - 0.02f, kerned);
            EXPECT_NEAR(widthOf(pair, {weight}), advances, kerned ? 0.3f : 1e-4f);
            // Spaced-out capitals keep their kerning.
            EXPECT_FLOAT_EQ(widthOf(pair, {weight, tracking}), widthOf(pair, {weight}) + tracking);
        }
    }
    // Each glyph stands where its character begins.
    const ShapedText shaped = shapeText(withoutMarkup("AVATAR Tokyo"), {FontWeight::Bold, tracking});
    ASSERT_EQ(shaped.glyphs.size(), shaped.characters.size());
    for (const PlacedGlyph& glyph : shaped.glyphs)
        EXPECT_FLOAT_EQ(glyph.origin.x, shaped.characters[glyph.character].x);
}

TEST_F(TextTest, LettersSpacedApartAreNeverJoined) {
    // Inter joins an arrow, and takes a times sign between digits.
    const ShapedText joined = shapeText(withoutMarkup("A->B 2x3"), {});
    // Eight characters give seven glyphs: the arrow covers two, while the times sign merely
    // replaces the x. The arrow's width is split evenly between its characters, and the glyph
    // after it belongs to character 3.
    EXPECT_EQ(joined.glyphs.size(), joined.characters.size() - 1);
    EXPECT_EQ(joined.characters[1].width, joined.characters[2].width);
    EXPECT_EQ(joined.glyphs[2].character, 3U);
    const ShapedText tracked = shapeText(withoutMarkup("A->B 2x3"), {.tracking = 0.1f});
    ASSERT_EQ(tracked.glyphs.size(), tracked.characters.size());
    for (std::size_t i = 0; i < tracked.glyphs.size(); ++i)
        EXPECT_EQ(tracked.glyphs[i].glyph.index, font::glyph(tracked.characters[i].code, {}).index) << i;

    // But a dash between them still stands as high as capitals want.
    const auto dashIn = [](std::string_view text, float tracking) {
        // Index 2 is the dash, after the letter and the space.
        return shapeText(withoutMarkup(text), {.tracking = tracking}).glyphs[2].glyph.index;
    };
    EXPECT_EQ(dashIn("A - B", 0.1f), dashIn("A - B", 0));
    EXPECT_NE(dashIn("A - B", 0.1f), dashIn("a - b", 0.1f));
}

TEST_F(TextTest, TabularDigitsAreAllAsWide) {
    for (const float tracking : {0.f, 0.08f}) {
        const TypeStyle style{FontWeight::SemiBold, tracking, true};
        // The digits of a lap time may change without moving their neighbours: 1:17.40 is as wide
        // as 8:88.88.
        for (const auto& [number, same] : {std::pair("0", "8"), {"4", "8"}, {"11", "88"}, {"1:17.40", "8:88.88"}})
            EXPECT_FLOAT_EQ(widthOf(number, style), widthOf(same, style)) << number;
    }
    EXPECT_GT(widthOf("0", {FontWeight::SemiBold}), widthOf("1", {FontWeight::SemiBold}) * 1.1f)
        << "without them a one is narrower";
}

TEST_F(TextTest, CharactersThatInterLacksComeFromTheFallbackForTheLanguage) {
    const auto faces = [](std::string_view text, const TypeStyle& style) {
        std::string found;
        // One mark for each glyph: the number of its font face, or a question mark for glyph 0,
        // which stands for a missing character.
        for (const PlacedGlyph& glyph : shapeText(parseMarkup(text), style).glyphs)
            found += glyph.glyph.index == 0 ? '?' : char('0' + glyph.glyph.face);
        return found;
    };
    // Chinese and Japanese share the code of 直 but draw it differently, so the code alone cannot
    // choose the font. Latin, Cyrillic and the space stay with Inter in both cases.
    font::setHanForms(HanForms::Chinese);
    EXPECT_EQ(faces("Aя 直、ü<b>直</b>", {}), "0005506");
    font::setHanForms(HanForms::Japanese);
    // Both the semi-bold and the bold 直 come from face 4, whereas Inter's own letters are in face
    // 1.
    EXPECT_EQ(faces("Aя 直、ü<b>直</b>", {FontWeight::SemiBold}), "1114414");
    EXPECT_EQ(faces("ༀ", {}), "?") << "no font has Tibetan";

    // Line feeds, tabs and invisible characters.
    const ShapedText shaped = shapeText(withoutMarkup("a\tb\u200Bc\nd"), {});
    ASSERT_EQ(shaped.characters.size(), 7U);
    EXPECT_FLOAT_EQ(shaped.characters[1].width, font::glyph(' ', {}).advance);
    EXPECT_EQ(shaped.characters[3].width, 0);
    EXPECT_EQ(shaped.characters[5].width, 0);
    // The tab is drawn as a space; the zero-width space and the line feed have a character but no
    // glyph, which leaves five of seven.
    EXPECT_EQ(shaped.glyphs.size(), 5U);
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    EXPECT_THAT(wrapped("one two three\n\nfour", "one two"), ElementsAre("one two", "three", "", "four"));
    // A word too long for a line first moves to a line of its own and is then split; its last
    // piece shares a line with what follows. The space at a break is dropped.
    EXPECT_THAT(wrapped("a ooooooo b", "ooo"), ElementsAre("a", "ooo~", "ooo~", "o b"));
    // Chinese and Japanese words stay whole where a line may break between any two characters.
    EXPECT_THAT(wrapped("着陸台。降下", "着陸台"), ElementsAre("着陸", "台。", "降下"));
    EXPECT_THAT(wrapped("左エンジンを噴射", "左エンジンを噴"), ElementsAre("左エンジンを", "噴射"));
    EXPECT_THAT(wrapped("启动左引擎", "启动左引"), ElementsAre("启动左", "引擎"));
    // A run of katakana is one borrowed word, which the dictionary may not know.
    EXPECT_THAT(wrapped("広告のパーソナライズ", "広告のパーソナラ"), ElementsAre("広告の", "パーソナライズ"));
    // With no room at all a line still takes one character, or breaking would never end.
    EXPECT_THAT(wrapped("ab", ""), ElementsAre("a~", "b"));
    EXPECT_THAT(wrapped("", "x"), ElementsAre(""));
}

TEST_F(TextTest, EditingWorksOnWholeCharactersWordsAndSelections) {
    LineEditor line;
    // The line feed is dropped and the rest makes 12 characters, just within the limit. The limit
    // counts characters, not the two or three bytes that these letters take.
    line.insert("пещера\n two 語", 12);
    line.erase(-1, false);
    EXPECT_EQ(line.text(), "пещера two ");
    line.move(-1, true, true);
    EXPECT_EQ(line.selection(), "two ");
    // The selection is replaced first. The 7 characters left before it leave room for 5 of the 9
    // digits.
    line.insert("123456789", 12);
    EXPECT_EQ(line.text(), "пещера 12345");
    line.moveTo(0, false);
    // At the start there is nothing to erase backwards. The next call erases forwards by a word
    // and leaves the space after it.
    line.erase(-1, false);
    line.erase(1, true);
    EXPECT_EQ(line.text(), " 12345");
}

}  // namespace
}  // namespace tq
