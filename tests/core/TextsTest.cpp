#include "core/L.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/text/Font.h"
#include "platform/text/Unicode.h"
#include "support/ExpectedError.h"
#include "support/SceneTest.h"

#include <pugixml.hpp>
#include <set>

namespace tq {
namespace {

/// Whatever stands in braces, sorted.
std::string placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    std::string joined;
    for (const std::string& placeholder : found)
        joined += placeholder;
    return joined;
}

class EveryLanguage : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLanguage, HasEveryKeyPlaceholderAndGlyph) {
    std::map<std::string_view, std::string> placeholders{
        {"completeAtLeastLevels", "{0}"},         {"completeOverallLevelToUnlock", "{0}"},
        {"unknownLevelVersion", "{0}"},           {"ErrorLoadingPlaceholder", "{0}"},
        {"ErrorSavingToCloudPlaceholder", "{0}"}, {"loadedLevelsFromLevelPack", "{0}{1}"}};
    ASSERT_TRUE(L::init(Language(GetParam())));
    EXPECT_EQ(L::lang_initialized, enumName(Language(GetParam())));
    EXPECT_EQ(L::strings.size(), L::keys().size());

    std::set<char32_t> characters;
    for (const std::string_view key : L::keys()) {
        const std::string text = L::str(key);
        EXPECT_FALSE(text.starts_with("STR_")) << text;
        EXPECT_EQ(placeholdersOf(text), placeholders[key]) << key;
        // Buttons show their texts in capitals.
        for (const char32_t character : decodeUtf8(text + toUpper(text)))
            characters.insert(character);
    }
    characters.erase(U'\n');
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold})
        for (const char32_t character : characters)
            EXPECT_NE(font::glyph(character, weight).index, 0U) << encodeUtf8({&character, 1});
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::Range(0, int(Language::ESspain) + 1));

using Texts = SceneTest;

TEST_F(Texts, MarkersSayWhatIsMissing) {
    EXPECT_EQ(L::str(""), "LOCALIZATION_NOT_LOADED");
    L::init(Language::RU);
    EXPECT_EQ(L::auto_, L::strings.at("auto"));
    EXPECT_EQ(L::properties, L::strings.at("properties"));

    L::strings.erase("bestTime");
    L::strings["menu"] = "";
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
    EXPECT_EQ(L::settings, "Settings");
    EXPECT_EQ(L::lang_initialized, "EN");
    EXPECT_EQ(L::strings, english);
    EXPECT_EQ(L::str("Tutorial"), english.at("Tutorial"));
}

}  // namespace
}  // namespace tq
