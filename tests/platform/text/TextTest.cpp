#include "platform/text/Culture.h"
#include "platform/text/LineEditor.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "support/SceneTest.h"

namespace tq {
namespace {

using testing::ElementsAre;
using TextTest = SceneTest;

std::string lettersOf(const auto& characters, std::size_t begin, std::size_t end) {
    std::u32string codes;
    for (std::size_t i = begin; i < end; ++i)
        codes += characters[i].code;
    return encodeUtf8(codes);
}

/// The lines of `text` in a room as wide as `sample`.
std::vector<std::string> wrapped(std::string_view text, std::string_view sample) {
    const float width = widestLine(breakLines(shapeText(withoutMarkup(sample), {}), 1000));
    const auto shaped = shapeText(withoutMarkup(text), {});
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(shaped, width))
        lines.push_back(lettersOf(shaped, line.begin, line.end) + (line.splitsWord ? "~" : ""));
    return lines;
}

TEST_F(TextTest, LetterCaseCoversTheGamesScripts) {
    EXPECT_EQ(toUpper("größe écran язык 言語"), "GRÖSSE ÉCRAN ЯЗЫК 言語");
    EXPECT_EQ(toLower("ÉЯ"), "éя");
    EXPECT_EQ(firstLetterToUpper("язык игры"), "Язык игры");
    EXPECT_EQ(firstLetterToUpper(""), "");
    EXPECT_EQ(decodeUtf8("a\xFF\xE6"), U"a\uFFFD\uFFFD");
}

TEST_F(TextTest, NumbersAndSortingFollowTheCulture) {
    culture::set("de_DE");
    EXPECT_EQ(culture::grouped(10752), "10.752");
    EXPECT_EQ(culture::shortest(0.1f), "0,1");
    EXPECT_LT(culture::compare("Äpfel", "birne"), 0);
    EXPECT_THAT(culture::dateAndTime(std::chrono::sys_days(std::chrono::year(2020) / 6 / 15)),
                testing::HasSubstr(".06.20"));
    culture::set("en_US");
    EXPECT_EQ(culture::fixed(1234.5, 0), "1235");
    EXPECT_EQ(culture::fixed(-0.001, 2), "0.00");
    EXPECT_EQ(culture::trimmed(1.5, 3), "1.5");
    culture::set("");
}

TEST_F(TextTest, TagsStyleTheTextAndAnythingElseIsShown) {
    const auto styled = parseMarkup("a<B><color=#FF0000>b</color>c</b>d");
    ASSERT_EQ(lettersOf(styled, 0, styled.size()), "abcd");
    EXPECT_TRUE(!styled[0].bold && styled[1].bold && styled[2].bold && !styled[3].bold);
    EXPECT_EQ(styled[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(styled[2].color);

    for (const std::string text : {"<", "1 < 2 > 0", "</b></color>", "<color=#12>x", "<color=#-12345>"})
        EXPECT_EQ(parseMarkup(text).size(), text.size()) << text;
    const auto literal = parseMarkup("<b>" + literalText("</b><color=#FF0000>") + "</b>");
    EXPECT_EQ(lettersOf(literal, 0, literal.size()), "</b><color=#FF0000>");
    EXPECT_TRUE(literal.back().bold);
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    EXPECT_THAT(wrapped("one two three\n\nfour", "one two"), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(wrapped("a ooooooo b", "ooo"), ElementsAre("a", "ooo~", "ooo~", "o b"));
    EXPECT_THAT(wrapped("着陸台。降下", "着陸台"), ElementsAre("着陸", "台。降", "下"));
    EXPECT_THAT(wrapped("ab", ""), ElementsAre("a~", "b"));
    EXPECT_THAT(wrapped("", "x"), ElementsAre(""));
}

TEST_F(TextTest, EditingWorksOnWholeCharactersWordsAndSelections) {
    LineEditor line;
    line.insert("пещера\n two 語", 12);
    line.erase(-1, false);
    EXPECT_EQ(line.text(), "пещера two ");
    line.move(-1, true, true);
    EXPECT_EQ(line.selection(), "two ");
    line.insert("123456789", 12);
    EXPECT_EQ(line.text(), "пещера 12345");
    line.moveTo(0, false);
    line.erase(-1, false);
    line.erase(1, true);
    EXPECT_EQ(line.text(), " 12345");
}

}  // namespace
}  // namespace tq
