#include "core/L.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Template.h"
#include "platform/text/Unicode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

constexpr int rounds = 5;

/// As wide as a dialog's, in the style of a button's; long texts shrink, then wrap.
constexpr std::string_view label = R"(<object name="Canvas"><Canvas/><CanvasScaler/>
  <object name="Label"><RectTransform anchor="0.5" sizeDelta="560 120"/>
    <Text fontSize="24" minFontSize="18" weight="SemiBold" tracking="0.06"/></object></object>)";

std::vector<std::string> everyText() {
    std::vector<std::string> texts;
    for (int language = 0; isNamedValue(Language(language)); ++language) {
        L::init(Language(language));
        for (const std::string_view key : L::keys()) {
            texts.push_back(L::str(key));
            texts.push_back(toUpper(texts.back()));
        }
    }
    L::init(Language::EN);
    return texts;
}

// Every text of every language, in its own words and in capitals, laid out in one label: the first time, and again.
const Benchmark layout("text_layout_first_ms text_layout_ms", [](const Bench&) {
    const Driver driver;
    const std::vector<std::string> texts = everyText();
    SceneObject& canvas = Template::fromText(label).instantiate();
    layOutInterface();
    Text& text = canvas.findDescendant("Label")->get<Text>();
    const auto layOutAll = [&] {
        for (const std::string& one : texts) {
            text.setText(one);
            text.fitted();
        }
    };
    Bench::report("text_layout_first_ms", millisecondsFor(layOutAll));
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        times.push_back(millisecondsFor(layOutAll));
    Bench::report("text_layout_ms", percentile(times, 0.5));
});

// The settings screen, much of it text, in the frame in which it is laid out and drawn anew in another language.
// The first round also draws the glyphs into the atlas; the figure is of the rounds after it.
const Benchmark languageSwitch("text_language_frame_ms", [](const Bench&) {
    Driver driver;
    Script script{driver, [](std::string_view) {}};
    driver.setDrawing(true);
    script.run("wait 1\nclick SettingsButton\nwait 1");
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        for (const char* button :
             {"LanguageRuButton", "LanguageDeButton", "LanguageJapaneseButton", "LanguageFrenchFranceButton",
              "LanguageChineseSimplifiedButton", "LanguageSpanishSpainButton", "LanguageEnButton"}) {
            const std::vector<double> frames = frameTimes(driver, [&] { script.run(fmt::format("click {}", button)); });
            if (round > 0)
                times.push_back(std::ranges::max(frames));
        }
    }
    Bench::report("text_language_frame_ms", percentile(times, 0.5));
});

}  // namespace
}  // namespace tq
