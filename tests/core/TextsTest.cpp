/*
 * Checks the translated texts against the key list, the plural rules and the fonts, and checks how
 * L behaves when a text or a whole language cannot be loaded. L keeps its state in static members:
 * L::init fills the map L::strings and the fields such as L::menu, and the tests then read either
 * of them. So each test loads the language it needs first, and may edit the map afterwards to
 * provoke a gap.
 */
#include "platform/sdk/Texts.h"
#include "core/L.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/text/Plural.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "support/ExpectedError.h"
#include "support/SceneTest.h"

#include <pugixml.hpp>
#include <set>

namespace tq {
namespace {

/// Whatever stands in braces, sorted.
std::string placeholdersOf(const std::string& text) {
    // A multiset keeps repeats, so a text that uses {0} twice gives "{0}{0}" and does not pass for
    // one that uses it once. Three characters are taken per brace, which fits one-digit indices:
    // "{1} of {0}" gives "{0}{1}".
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    std::string joined;
    for (const std::string& placeholder : found)
        joined += placeholder;
    return joined;
}

// The parameter is an int because testing::Range counts by adding and comparing; the test casts it
// to Language.
class EveryLanguage : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLanguage, HasEveryKeyPlaceholderAndGlyph) {
    std::map<std::string_view, std::string> placeholders{{"completeAtLeastLevels", "{0}"},
                                                         {"completeOverallLevelToUnlock", "{0}"},
                                                         {"unknownLevelVersion", "{0}"},
                                                         {"ErrorLoadingPlaceholder", "{0}"},
                                                         {"ErrorSavingToCloudPlaceholder", "{0}"},
                                                         {"loadedLevelsFromLevelPack", "{0}{1}"},
                                                         {"levelBanner", "{0}{1}{2}{3}"},
                                                         {"levelBannerNamed", "{0}{1}"},
                                                         {"labelValue", "{0}{1}"},
                                                         {"labelForm", "{0}"},
                                                         {"asideForm", "{0}{1}"},
                                                         {"withHint", "{0}{1}"},
                                                         {"listItem", "{0}"},
                                                         {"question", "{0}"},
                                                         {"chapterTitle", "{0}"},
                                                         {"chapterCompleted", "{0}"},
                                                         {"cloudSaveDescription", "{0}{1}"},
                                                         {"objectsSelected", "{0}"},
                                                         {"inSeconds", "{0}"}};
    // Chinese names the chapter and the level by their numbers alone: 第1章 第9关.
    const std::map<std::string_view, std::string> mayLeaveOut{{"levelBanner", "{0}{2}"}};
    ASSERT_TRUE(L::init(Language(GetParam())));
    EXPECT_EQ(L::lang_initialized, enumName(Language(GetParam())));

    // Besides its keys, a file holds only their variants by the plural categories of its language.
    const std::vector<std::string> categories = plural::categories(L::pluralLanguage());
    std::size_t variants = 0;
    std::set<std::u32string> missing;
    for (const auto& [entry, text] : L::strings) {
        const std::string_view category = plural::categoryOfKey(entry);
        // Cuts off the category and the one separator before it; without a category nothing is
        // cut. For listItem with the category few, the entry has 12 characters and 12 - 3 - 1 = 8
        // remain.
        const std::string_view key =
            std::string_view(entry).substr(0, entry.size() - category.size() - !category.empty());
        if (!category.empty()) {
            ++variants;
            EXPECT_TRUE(std::ranges::find(categories, category) != categories.end()) << entry;
        }
        EXPECT_TRUE(std::ranges::find(L::keys(), key) != L::keys().end()) << entry;
        EXPECT_FALSE(text.empty()) << entry;
        const std::string found = placeholdersOf(text);
        // A key that is not in the table gets an empty string from operator[], which means that
        // its text must have no placeholders. This is why the table is not const.
        if (found != placeholders[key]) {
            const auto left = mayLeaveOut.find(key);
            // Adding the permitted gaps must give the full set: "{1}{3}" with "{0}{2}" sorts to
            // "{0}{1}{2}{3}". Leaving out just one of the two fails, as the other would then occur
            // twice.
            EXPECT_TRUE(left != mayLeaveOut.end() && placeholdersOf(found + left->second) == placeholders[key])
                << entry;
        }
        // As the labels set them: buttons in spaced-out capitals.
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold}) {
            for (const auto& [shown, tracking] : {std::pair(text, 0.f), {toUpper(text), 0.1f}}) {
                const ShapedText shaped = shapeText(parseMarkup(shown), {weight, tracking});
                // Glyph index 0 is what a font gives for a character it lacks. The set collects
                // these over all texts and weights, so that each missing character is reported
                // once.
                for (const PlacedGlyph& glyph : shaped.glyphs)
                    if (glyph.glyph.index == 0)
                        missing.insert({shaped.characters[glyph.character].code});
            }
        }
    }
    // The loop has shown that the entries belong to known keys; equal counts now show that no key
    // is absent. A key that has variants but no plain entry is caught here too.
    EXPECT_EQ(L::strings.size() - variants, L::keys().size());
    for (const std::u32string& character : missing)
        ADD_FAILURE() << "no glyph for " << encodeUtf8(character);
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::Range(0, int(Language::ESspain) + 1));

using Texts = SceneTest;

TEST_F(Texts, FrenchKeepsHighPunctuationOnItsLineAndCurlsItsApostrophes) {
    ASSERT_TRUE(L::init(Language::FR));
    std::vector<std::string_view> faulty;
    for (const std::string_view key : L::keys()) {
        // Decoded first, so that text[at - 1] is a whole character: the no-break spaces and the
        // closing quote take several bytes in UTF-8.
        const std::u32string text = decodeUtf8(L::str(key));
        bool fine = text.find(U'\'') == std::u32string::npos;
        // French sets a space before high punctuation that must not break: a full one before a colon.
        for (std::size_t at = 1; at < text.size(); ++at) {
            if (std::u32string_view(U":!?;»").find(text[at]) != std::u32string_view::npos && text[at - 1] == U' ')
                fine = false;
            // Stricter than the rule above: a colon needs the no-break space before it, so "1:2"
            // is faulty as well, while "1!" is not.
            if (text[at] == U':' && text[at - 1] != U'\u00A0')
                fine = false;
        }
        if (!fine)
            faulty.push_back(key);
    }
    EXPECT_THAT(faulty, testing::IsEmpty());
    // The confirmation adds the question mark, after a thin space.
    EXPECT_EQ(L::format(L::question, L::areYouSure), "Effacer ce niveau\u202F?");
}

TEST_F(Texts, MarkersSayWhatIsMissing) {
    EXPECT_EQ(L::str(""), "LOCALIZATION_NOT_LOADED");
    L::init(Language::RU);
    EXPECT_EQ(L::auto_, L::strings.at("auto"));
    EXPECT_EQ(L::properties, L::strings.at("properties"));

    L::strings.erase("bestTime");
    L::strings["menu"] = "";
    // Fills the fields again from the edited map. The marker names the key, the language and the
    // reason: NF for an entry that is gone, EMPTY for one without text.
    L::initStaticStrings();
    EXPECT_EQ(L::bestTime, "STR_bestTime_RU_NF");
    EXPECT_EQ(L::menu, "STR_menu_RU_EMPTY");
    EXPECT_EQ(L::str(""), "NAME_OF_STRING_IS_EMPTY");
}

TEST_F(Texts, AFailedSwitchChangesNothing) {
    L::init(Language::EN);
    const auto english = L::strings;
    {
        const ExpectedError logged("Couldnt L.init");
        EXPECT_FALSE(L::init(Language(7)));
    }
    // A key twice, after all the others have been read.
    pugi::xml_document russian;
    russian.load_string(assets::read("lang/LANG_RU.xml").c_str());
    russian.child("resources").append_copy(russian.child("resources").first_child());
    const ExpectedError logged("Error in L.init, exception = the key");
    EXPECT_FALSE(L::init(Language::RU, russian));
    // Field, language name, map and lookup are checked one by one, since a load broken off halfway
    // could have changed some of them and not the others.
    EXPECT_EQ(L::settings, "Settings");
    EXPECT_EQ(L::lang_initialized, "EN");
    EXPECT_EQ(L::strings, english);
    EXPECT_EQ(L::str("Tutorial"), english.at("Tutorial"));
}

TEST_F(Texts, CountsChooseTheirWordsByTheLanguagesRules) {
    L::init(Language::RU);
    const auto skins = [](int count) { return L::formatCount(L::completeOverallLevelToUnlock, count); };
    const auto chapters = [](int count) { return L::formatCount(L::completeAtLeastLevels, count); };
    // Three phrases are needed because they merge different forms. The plain count has three: 1
    // уровень, 2 уровня, 5 уровней. After "не менее" 2 and 5 share one, and for "раз" 1 and 5 do.
    // The last two digits decide before the last one: 21 goes with 1, but 11 and 111 go with 5.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> russian{
        {0, "0 уровней", "не менее 0 уровней", "0 раз"},
        {1, "1 уровень", "не менее 1 уровня", "1 раз"},
        {2, "2 уровня", "не менее 2 уровней", "2 раза"},
        {4, "4 уровня", "не менее 4 уровней", "4 раза"},
        {5, "5 уровней", "не менее 5 уровней", "5 раз"},
        {11, "11 уровней", "не менее 11 уровней", "11 раз"},
        {12, "12 уровней", "не менее 12 уровней", "12 раз"},
        {14, "14 уровней", "не менее 14 уровней", "14 раз"},
        {21, "21 уровень", "не менее 21 уровня", "21 раз"},
        {22, "22 уровня", "не менее 22 уровней", "22 раза"},
        {25, "25 уровней", "не менее 25 уровней", "25 раз"},
        {101, "101 уровень", "не менее 101 уровня", "101 раз"},
        {111, "111 уровней", "не менее 111 уровней", "111 раз"},
        {1000, "1000 уровней", "не менее 1000 уровней", "1000 раз"}};
    for (const auto& [count, overall, atLeast, crashes] : russian) {
        EXPECT_EQ(skins(count), "Чтобы открыть, пройдите в сумме " + overall) << count;
        EXPECT_EQ(chapters(count), "Чтобы открыть, пройдите " + atLeast) << count;
        EXPECT_EQ(sdk::text("crashGoal", count), "Разбейтесь " + crashes + ".") << count;
    }

    // A language without variants, and a text that is not one of the fields, keep their one form.
    L::init(Language::DE);
    EXPECT_EQ(chapters(1), "Schließe zum Freischalten mindestens 1 Level ab");
    EXPECT_EQ(sdk::text("crashGoal", 2), "Stürze 2-mal ab.");
    const std::string copy = L::completeAtLeastLevels;
    // Comparing addresses shows that forCount hands back the very string it was given, not an
    // equal one.
    EXPECT_EQ(&L::forCount(copy, 1), &copy);
}

}  // namespace
}  // namespace tq
