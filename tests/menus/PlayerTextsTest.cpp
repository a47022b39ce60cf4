#include "core/L.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/system/Host.h"
#include "platform/text/Unicode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "playtest/Progress.h"
#include "support/MenuTest.h"
#include "support/SceneTest.h"

#include <pugixml.hpp>
#include <regex>

namespace tq {
namespace {

/// Names that stay as they are in every language, in capitals: of the game and its addresses, of the levels that
/// keep theirs, the languages, and marks.
const std::set<std::string, std::less<>> names{"TIDALQUELL",
                                               "DELTA",
                                               "LUMEN",
                                               "TIDALQUELL.EXAMPLE",
                                               "COMMUNITY.TIDALQUELL.EXAMPLE",
                                               "ENGLISH",
                                               "DEUTSCH",
                                               "ESPAÑOL",
                                               "FRANÇAIS",
                                               "РУССКИЙ",
                                               "日本語",
                                               "简体中文",
                                               "OK",
                                               "II",
                                               "V-SYNC"};

/// The words that a language shares with English, in capitals: German plays a "Level".
const std::map<Language, std::set<std::string, std::less<>>> sharedWords{
    {Language::DE, {"LEVEL", "AUTO", "NORMAL", "SEED", "TUTORIAL"}},
    {Language::FR, {"AUTO", "PORTRAIT", "ORIENTATION", "NORMAL", "MENU", "FORCE", "TERRAIN", "DISTANCE", "FRACTURE"}},
    {Language::ESspain, {"AUTO", "MANUAL", "NORMAL", "NO", "TUTORIAL"}},
};

/// Whether a text that reads as the English one is English: whether it has a word that the language does not share.
bool readsAsEnglish(const std::string& text, Language language) {
    static const std::regex word("[A-Za-z]{2,}");
    const auto shared = sharedWords.find(language);
    for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator(); ++found)
        if (shared == sharedWords.end() || !shared->second.contains(toUpper(found->str())))
            return true;
    return false;
}

const std::map<Language, std::string_view> languageButtons{
    {Language::EN, "LanguageEnButton"},
    {Language::RU, "LanguageRuButton"},
    {Language::FR, "LanguageFrenchFranceButton"},
    {Language::DE, "LanguageDeButton"},
    {Language::JA, "LanguageJapaneseButton"},
    {Language::CHsimplified, "LanguageChineseSimplifiedButton"},
    {Language::ESspain, "LanguageSpanishSpainButton"},
};

/// What a device says it speaks.
const std::map<Language, std::string> systemLanguages{
    {Language::EN, "en"}, {Language::RU, "ru"},           {Language::FR, "fr"},      {Language::DE, "de"},
    {Language::JA, "ja"}, {Language::CHsimplified, "zh"}, {Language::ESspain, "es"},
};

/// Markup tags are not read.
std::string readable(std::string text) {
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// What no native reader of this language accepts in a text, given the English one in its place if there is one.
std::vector<std::string> faultsOf(const std::string& shown, const std::string* english, Language language) {
    const std::string text = readable(shown);
    std::vector<std::string> faults;
    if (language != Language::EN && english && *english == shown && !names.contains(toUpper(shown)) &&
        readsAsEnglish(text, language))
        faults.emplace_back("English");
    if (text.find('"') != std::string::npos)
        faults.emplace_back("straight quotes");
    if (text.find(" - ") != std::string::npos || text.starts_with("- ") || text.find("\n- ") != std::string::npos)
        faults.emplace_back("a hyphen for a dash");
    const std::u32string characters = decodeUtf8(text);
    const auto isSpace = [](char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'\u3000'; };
    if (!characters.empty() && (isSpace(characters.front()) || isSpace(characters.back())))
        faults.emplace_back("a space at an end");
    if (language != Language::JA && language != Language::CHsimplified)
        return faults;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t c = characters[at];
        const bool betweenDigits =
            at > 0 && at + 1 < characters.size() && isDigit(characters[at - 1]) && isDigit(characters[at + 1]);
        // Times and ranges of numbers keep their half-width colon and hyphen.
        if (std::u32string_view(U"()?!;").find(c) != std::u32string_view::npos ||
            ((c == U':' || c == U'-') && !betweenDigits)) {
            faults.push_back("half-width " + encodeUtf8(std::u32string(1, c)));
            break;
        }
    }
    return faults;
}

/// Every text on screen, by the path of its object, or every text of a language file, by its key.
using Reading = std::map<std::string, std::string, std::less<>>;

/// The faults of each text, named with its place, beside the English reading of the same places.
std::vector<std::string> faultsOf(const Reading& reading, const Reading& english, Language language) {
    std::vector<std::string> faulty;
    for (const auto& [place, text] : reading) {
        const auto same = english.find(place);
        for (const std::string& fault : faultsOf(text, same != english.end() ? &same->second : nullptr, language))
            faulty.push_back(fmt::format("{}: {} in {:?}", place, fault, text));
    }
    return faulty;
}

class PlayerTexts : public MenuTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    Language language() const { return Language(std::get<0>(GetParam())); }
    bool mobile() const { return std::get<1>(GetParam()); }

    /// What the player typed, or a path of the computer, is theirs.
    static bool isTyped(const SceneObject& object) {
        for (const SceneObject* above = &object; above; above = above->parent())
            if (above->find<InputField>())
                return true;
        return false;
    }

    void read(std::string_view step, Reading& into) {
        runFrames(2);
        for (const Text* text : scene().findAll<Text>()) {
            const auto* rect = text->object().find<RectTransform>();
            if (rect && rect->isShown() && rect->inherited().alpha > 0 && !text->text().empty() &&
                !isTyped(text->object()))
                into[fmt::format("{} {}", step, text->object().path())] = text->text();
        }
    }

    void tryPress(std::string_view name) {
        for (Selectable* candidate : scene().findAll<Selectable>())
            if (candidate->object().name == name && candidate->rectTransform().isShown()) {
                press(*candidate);
                return;
            }
    }

    void backToMenu() {
        for (int steps = 0; steps < 6 && screen() != ScreenType::MainMenuScreen; ++steps)
            goBack();
    }

    /// Goes where a player goes, reading every screen and every hint on the way, from the main menu back to it.
    void walk(Language shown, Reading& reading) {
        press("SettingsButton");
        press(languageButtons.at(shown));
        read("settings", reading);
        for (const char* hint :
             {"ControlsHintButton", "ControlsInverseButton", "ControlsHintButton", "ControlsNormalButton",
              "LegDeploymentHintButton", "ManualButton", "LegDeploymentHintButton", "AutoButton"}) {
            tryPress(hint);
            read(fmt::format("settings after {}", hint), reading);
        }
        tryPress("SignInButton");
        runSeconds(4);
        read("signed in", reading);
        for (const char* list : {"AchievementsButton", "LeaderboardsButton"}) {
            tryPress(list);
            read(list, reading);
            tryPress("CloseButton");
        }
        // A saved game, described in the language, and the list of them.
        tryPress("HardSaveButton");
        tryPress("HardSaveConfirmButton");
        runSeconds(2);
        tryPress("LoadCloudSaveButton");
        read("saved games", reading);
        backToMenu();
        read("menu", reading);
        press("AboutButton");
        read("about", reading);
        goBack();
        press("WorkshopButton");
        press("cosmicSkinButton");
        read("workshop", reading);
        goBack();

        setProgress(51);
        press("PlayButton");
        read("hardcore", reading);
        tryPress("okButton");
        read("chapters", reading);
        press("chapterOneButton");
        read("levels", reading);
        press(game().ToolCanvas->levelItemsList.at(1)->get<Button>());
        read("banner", reading);
        press("PauseButton");
        read("pause", reading);
        tryPress("RecordGifButton");
        read("gif recorder", reading);
        if (screen() != ScreenType::PlayPausedScreen)
            goBack();
        // The banner comes back in the language chosen meanwhile.
        press("SettingsButtonPauseMenu");
        press(languageButtons.at(Language::EN));
        press(languageButtons.at(shown));
        goBack();
        press("ResumeButton");
        read("banner again", reading);
        play("level 01-01\nwait 1.5");
        read("tutorial", reading);
        press("PauseButton");
        press("MenuButton");
        goBack();
        press("LevelEditorGeneratorButton");
        read("slots", reading);
        // The empty slot, below the levels made before.
        Selectable* emptySlot = nullptr;
        for (Selectable* candidate : scene().findAll<Selectable>())
            if (candidate->object().name == "SlotRow")
                emptySlot = candidate;
        press(*Ref(emptySlot));
        read("create menu", reading);
        press("GenerateProceduralLevelButton");
        read("generation options", reading);
        goBack();
        press("CreateEmptyLevelButton");
        read("empty level", reading);
        press("GenerateMapButton");
        read("editor", reading);
        for (const char* tool : {"BrushToggleButton", "GeneratorButton", "SaveButton"}) {
            tryPress(tool);
            read(fmt::format("editor after {}", tool), reading);
        }
        backToMenu();
    }
};

TEST_P(PlayerTexts, ReadAsTheLanguagesOwn) {
    Reading english;
    Reading reading;
    // A new phone asks about ads first, in the language of the device.
    if (mobile()) {
        for (const auto& [shown, into] : {std::pair(Language::EN, &english), {language(), &reading}}) {
            options.mobile = true;
            options.prepare = [code = systemLanguages.at(shown)] { host().language = code; };
            // Without a settings record, which would have chosen a language.
            driver.reset();
            for (const char* file : {"filess.ser", "filessb.ser"})
                std::filesystem::remove(folder.path() / file);
            start();
            runSeconds(1);
            read("consent", *into);
        }
        options.prepare = {};
    }
    startAt(mobile());
    walk(Language::EN, english);
    walk(language(), reading);
    for (const std::string& fault : faultsOf(reading, english, language()))
        ADD_FAILURE() << fault;
}

TEST_P(PlayerTexts, AChangeOfLanguageShowsWhatAStartInItShows) {
    const auto readSettingsAndMenu = [this](Reading& into, std::optional<Language> choose) {
        press("SettingsButton");
        if (choose)
            press(languageButtons.at(*choose));
        read("settings", into);
        goBack();
        read("menu", into);
    };
    startAt(mobile());
    Reading switched;
    readSettingsAndMenu(switched, language());
    startAt(mobile());
    Reading started;
    readSettingsAndMenu(started, std::nullopt);
    for (const auto& [place, text] : started) {
        const auto seen = switched.find(place);
        EXPECT_TRUE(seen != switched.end() && seen->second == text)
            << fmt::format("{}: {:?} after the change", place, seen != switched.end() ? seen->second : "");
    }
}

/// What no walk reaches, the words after a landing or a crash and the editor's refusals among them, stands in the
/// language files as the player reads it; so do the patterns that the code fills.
class LanguageFile : public SceneTest, public testing::WithParamInterface<int> {};

/// The texts of a language's file and of the file of its game services, by key.
Reading languageFiles(Language language) {
    EXPECT_TRUE(L::init(language));
    Reading texts = L::strings;
    pugi::xml_document services;
    EXPECT_TRUE(services.load_string(assets::read(fmt::format("sdk/lang/{}.xml", L::lang_initialized)).c_str()));
    for (const pugi::xml_node text : services.child("texts").children("text"))
        texts[fmt::format("services {}", text.attribute("key").value())] = text.attribute("value").value();
    return texts;
}

TEST_P(LanguageFile, ReadsAsTheLanguagesOwn) {
    const auto language = Language(GetParam());
    const Reading english = languageFiles(Language::EN);
    for (const std::string& fault : faultsOf(languageFiles(language), english, language))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFile, testing::Range(0, 7),
                         [](const auto& test) { return enumName(Language(test.param)); });

INSTANTIATE_TEST_SUITE_P(Languages, PlayerTexts, testing::Combine(testing::Range(0, 7), testing::Bool()),
                         [](const auto& test) {
                             return enumName(Language(std::get<0>(test.param))) +
                                    (std::get<1>(test.param) ? "Phone" : "Desktop");
                         });

}  // namespace
}  // namespace tq
