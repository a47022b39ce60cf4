#include "platform/base/Error.h"
#include "platform/render/ShaderWarmUp.h"
#include "platform/system/Files.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

#include <cstdlib>

namespace tq {
namespace {

/// A menu screen, and the script lines that lead to it from the one before.
struct MenuScreen {
    const char* figure;
    std::vector<const char*> lines;
};

// All chapters are open; the hardcore mode's explanation comes up once. The level list is that of the dark world,
// whose backdrop is the dearest to blur.
const std::array menuScreens{
    MenuScreen{"menu_main_p99_ms", {}},
    MenuScreen{"menu_settings_p99_ms", {"click SettingsButton"}},
    MenuScreen{"menu_chapters_p99_ms", {"click BackButton", "click PlayButton", "click okButton"}},
    MenuScreen{"menu_levels_p99_ms", {"click chapterThreeButton"}},
    MenuScreen{"menu_pause_p99_ms", {"click LevelRow 2", "wait 2", "click PauseButton"}},
    MenuScreen{"menu_editor_p99_ms",
               {"click MenuButton", "click BackButton", "click LevelEditorGeneratorButton", "click SlotRow"}},
};

constexpr double settling = 1;  ///< Seconds for a screen's fades, before it is timed.
constexpr double measured = 3;  ///< Seconds of a screen's frames that are timed.

void measureMenus(const Bench& bench) {
    Driver driver(bench.driverOptions());
    driver.setDrawing(true);
    warmUpShaders();
    Script script{driver, nullptr};
    script.run("progress 51\nwait 1");
    DrawCounts counts("menu");
    for (const MenuScreen& screen : menuScreens) {
        for (const char* line : screen.lines)
            script.run(fmt::format("{}\nwait 0.3", line), screen.figure);
        driver.runSeconds(settling);
        std::vector<double> times;
        driver.afterFrame = [&](double milliseconds) {
            times.push_back(milliseconds);
            counts.addFrame();
        };
        driver.runSeconds(measured);
        driver.afterFrame = nullptr;
        Bench::report(screen.figure, percentile(times, 0.99));
        bench.detail(screen.figure, "median", percentile(times, 0.5));
        counts.endPart(bench, std::string_view(screen.figure).substr(0, std::string_view(screen.figure).find("_p99")));
    }
}

const Benchmark menus("menu_main_p99_ms menu_settings_p99_ms menu_chapters_p99_ms menu_levels_p99_ms "
                      "menu_pause_p99_ms menu_editor_p99_ms",
                      measureMenus);

/// As at the game's first start on a fresh shader cache: the main menu while the shader warm-up's helper draws
/// every level beside it, from a second after the menu appears, as in the game, to the helper's end.
void measureFirstStart(const Bench& bench) {
    const files::TemporaryFolder cache;
    ::setenv("MESA_SHADER_CACHE_DIR", cache.path().c_str(), 1);
    Driver driver(bench.driverOptions());
    driver.setDrawing(true);
    driver.runSeconds(1);
    std::unique_ptr<HelperProcess> helper;
    const double helping = millisecondsFor([&] {
        const std::vector<double> times = frameTimes(driver, [&] {
            helper = shaderWarmUp::start();
            if (!helper)
                fail("the shader warm-up did not start");
            std::atomic<bool> ended = false;
            std::jthread waiter([&] {
                helper->waitForEnd();
                ended = true;
            });
            while (!ended)
                driver.runFrames(1);
        });
        Bench::report("first_start_max_ms", std::ranges::max(times));
        Bench::report("first_start_p99_ms", percentile(times, 0.99));
    });
    Bench::report("first_start_warm_up_ms", helping);
}

const Benchmark firstStart("first_start_max_ms first_start_p99_ms first_start_warm_up_ms", measureFirstStart);

}  // namespace
}  // namespace tq
