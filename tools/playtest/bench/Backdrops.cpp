#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/base/EnumNames.h"
#include "playtest/bench/Benchmark.h"

namespace tq {
namespace {

/// Sun, moon and stars are all up then.
constexpr float busiestHour = 0.77f;

double medianFrame(Driver& driver) {
    driver.runFrames(10);
    return percentile(frameTimes(driver, [&] { driver.runFrames(90); }), 0.5);
}

// The median frame of the main menu on the slowest backdrop.
const Benchmark backdrops("backdrop_ms backdrop_blurred_ms", [](const Bench& bench) {
    Driver driver;
    driver.setDrawing(true);
    for (const bool blurred : {false, true}) {
        const std::string_view figure = blurred ? "backdrop_blurred_ms" : "backdrop_ms";
        double worst = 0;
        for (const Background world : {Background::Earth, Background::Mars, Background::ExperimentalLightBackground,
                                       Background::FourthChapter, Background::EditorGenerator}) {
            game().SetBackground(world, false, false);
            if (world != Background::EditorGenerator)
                game().LoadLevel(game().GetLevelMenuPrefab());
            if (SunScript& sky = *game().sunScript; sky.isActiveAndEnabled()) {
                sky.curTime = busiestHour * sky.dayNightLength;
                sky.StartMethod();
            }
            game().setBlur(blurred);

            const double frame = medianFrame(driver);
            bench.detail(figure, enumName(world), frame);
            worst = std::max(worst, frame);
        }
        Bench::report(figure, worst);
    }
});

}  // namespace
}  // namespace tq
