#include "platform/base/Error.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Host.h"
#include "playtest/Subcommand.h"
#include "playtest/script/Script.h"

#include <fmt/format.h>

namespace tq {
namespace {

/// The button of the settings screen that chooses each language.
const std::map<std::string, std::string, std::less<>> languageButtons{
    {"en", "LanguageEnButton"},           {"ru", "LanguageRuButton"},       {"fr", "LanguageFrenchFranceButton"},
    {"de", "LanguageDeButton"},           {"ja", "LanguageJapaneseButton"}, {"zh", "LanguageChineseSimplifiedButton"},
    {"es", "LanguageSpanishSpainButton"},
};

/// A screen of the sheet, and the script lines that lead to it from the one before. Each line is given a second.
struct Step {
    const char* name;
    std::vector<std::string> lines;
};

// All chapters are open, so that the hardcore mode shows; its explanation comes up once. The message that the player
// has signed in needs a few seconds more to go. The wheel turns where the last click was.
const std::array steps{
    Step{"settings", {"click SettingsButton", "click {language}"}},
    Step{"cloud-save", {"click SignInButton", "mouse wheel -40", "wait 4"}},
    Step{"about", {"click BackButton", "click AboutButton"}},
    Step{"main-menu", {"click BackButton"}},
    Step{"hardcore", {"click PlayButton"}},
    Step{"chapters", {"click okButton"}},
    Step{"levels", {"click chapterOneButton"}},
    Step{"banner", {"click LevelRow 2"}},
    Step{"pause", {"click PauseButton"}},
    Step{"create-level", {"click MenuButton", "click BackButton", "click LevelEditorGeneratorButton", "click SlotRow"}},
};

constexpr int columns = 2;
constexpr int gap = 8;
const Color paper = Color::fromBytes(16, 21, 31);

/// The pictures side by side, the first at the top left, in rows of `columns`.
Bitmap tiled(const std::vector<Bitmap>& pictures) {
    const IVec2 tile = pictures.at(0).size;
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    Bitmap sheet(IVec2(columns, rows) * (tile + gap) + gap, paper);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Bitmaps begin with their bottom row.
        const IVec2 corner = IVec2(int(i) % columns, rows - 1 - int(i) / columns) * (tile + gap) + gap;
        for (int y = 0; y < tile.y; ++y)
            std::copy_n(pictures[i].pixels.begin() + std::ptrdiff_t(y) * tile.x, tile.x,
                        sheet.pixels.begin() + std::ptrdiff_t(corner.y + y) * sheet.size.x + corner.x);
    }
    return sheet;
}

struct Sheet {
    DriverOptions options;
    std::string language;
    std::filesystem::path picture;
    std::filesystem::path shots;

    void declare(CommandLine& line) {
        options.declare(line);
        line.option("LANGUAGE", language, "en, ru, fr, de, ja, zh or es");
        line.option("PICTURE", picture, "The PNG file to write");
        line.option("--shots DIR", shots, "Also keep each screen, at full size, as DIR/LANGUAGE-SCREEN.png");
    }

    bool run() const {
        const auto button = languageButtons.find(language);
        if (button == languageButtons.end())
            fail("there is no language {:?}; the sheet knows en, ru, fr, de, ja, zh and es", language);
        // As a new player's device would, it speaks the language from the start.
        DriverOptions start = options;
        start.prepare = [code = language] { host().language = code; };
        Driver driver(start);
        Script script{driver, [](std::string_view line) { fmt::print("{}\n", line); }};
        std::vector<Bitmap> pictures;
        const auto photograph = [&](std::string_view name) {
            pictures.push_back(driver.capture());
            if (!shots.empty())
                savePng(pictures.back(), shots / fmt::format("{}-{}.png", language, name));
        };
        // A phone asks about personalised ads before anything else.
        if (options.mobile) {
            script.run("wait 1", "consent");
            photograph("consent");
            script.run("click NoButton\nwait 1", "consent");
        }
        script.run("progress 51\nwait 1");
        for (const Step& step : steps) {
            for (const std::string& line : step.lines)
                script.run(fmt::format(fmt::runtime(line + "\nwait 1"), fmt::arg("language", button->second)),
                           step.name);
            photograph(step.name);
        }
        savePng(tiled(pictures), picture);
        return driver.errorCount() == 0;
    }
};

const Subcommand sheet("sheet",
                       "Photograph the main screens in one language onto one sheet: settings, their game services, "
                       "the credits, the main menu, the hardcore mode's explanation, the chapters, a level list, a "
                       "level's title, the pause menu and the editor's new level",
                       Subcommand::job<Sheet>);

}  // namespace
}  // namespace tq
