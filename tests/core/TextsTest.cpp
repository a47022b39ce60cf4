#include "core/L.h"
#include "platform/base/EnumNames.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "support/ExpectedError.h"
#include "support/SceneTest.h"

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

    std::set<std::u32string> missing;
    for (const std::string_view key : L::keys()) {
        const std::string text = L::str(key);
        EXPECT_FALSE(text.starts_with("STR_")) << text;
        EXPECT_EQ(placeholdersOf(text), placeholders[key]) << key;
        // As the labels set them: buttons in spaced-out capitals.
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold}) {
            for (const auto& [shown, tracking] : {std::pair(text, 0.f), {toUpper(text), 0.1f}}) {
                const ShapedText shaped = shapeText(parseMarkup(shown), {weight, tracking});
                for (const PlacedGlyph& glyph : shaped.glyphs)
                    if (glyph.glyph.index == 0)
                        missing.insert({shaped.characters[glyph.character].code});
            }
        }
    }
    for (const std::u32string& character : missing)
        ADD_FAILURE() << "no glyph for " << encodeUtf8(character);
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
    const ExpectedError logged("Couldnt L.init");
    EXPECT_FALSE(L::init(Language(7)));
    EXPECT_EQ(L::settings, "Settings");
    EXPECT_EQ(L::lang_initialized, "EN");
}

}  // namespace
}  // namespace tq
