#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Time.h"
#include "platform/system/Display.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

/// How far a picture lies from another of the same frame.
struct Distance {
    double meanSteps = 0;  ///< Of red, green and blue, in steps of 8-bit colour.
    int farPixels = 0;     ///< That differ by more than 16 steps in any of them.
};

Distance distanceBetween(const Bitmap& picture, const Bitmap& reference) {
    constexpr int far = 16;
    Distance distance;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t one = picture.pixels[i];
        const std::uint32_t other = reference.pixels[i];
        for (const int shift : {0, 8, 16})
            distance.meanSteps += std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF));
        distance.farPixels += int(colorDifference(one, other) > far);
    }
    distance.meanSteps /= 3.0 * double(std::max<std::size_t>(picture.pixels.size(), 1));
    return distance;
}

/// How far a frame of the tilted rocket, in one level of each chapter's world, lies by the antialiasing of the
/// settings from the same frame drawn with four samples a pixel: the stairs and dashes that the player sees. Each
/// figure is that of the farthest level.
void measureEdges(const Bench& bench) {
    Driver driver(bench.driverOptions());
    driver.setDrawing(true);
    Script script{driver, nullptr};
    const int wanted = display().antialiasing;
    Distance farthest;
    for (const char* level : {"01-03", "02-05", "03-04", "04-06"}) {
        script.run(fmt::format("level {}\nwait 1.5", level));
        Time::setScale(0);
        constexpr float tilt = 23;
        game().rocket->object().setAngle(tilt);
        driver.runFrames(1);
        display().antialiasing = 4;
        const Bitmap four = driver.capture();
        display().antialiasing = wanted;
        const Distance distance = distanceBetween(driver.capture(), four);
        Time::setScale(1);
        bench.detail("edges_mean_steps", level, distance.meanSteps);
        bench.detail("edges_far_pixels", level, distance.farPixels);
        farthest = {std::max(farthest.meanSteps, distance.meanSteps), std::max(farthest.farPixels, distance.farPixels)};
    }
    Bench::report("edges_mean_steps", farthest.meanSteps);
    Bench::report("edges_far_pixels", farthest.farPixels);
}

const Benchmark edges("edges_mean_steps edges_far_pixels", measureEdges);

}  // namespace
}  // namespace tq
