/*
 * Measures how rough the edges of a frame look by comparing pictures of one frozen moment. For
 * each level, edgesIn loads it, stops time, captures the frame under several antialiasing settings
 * and takes the four-sample picture as the reference. The benchmark then reports the largest
 * distances.
 */
#include "playtest/bench/Edges.h"

#include "core/GameController.h"
#include "core/rocket/RocketScript.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Time.h"
#include "platform/system/Display.h"
#include "playtest/bench/Benchmark.h"
#include "playtest/script/Script.h"

namespace tq {
namespace {

PictureDistance distanceBetween(const Bitmap& picture, const Bitmap& reference) {
    constexpr int far = 16;
    PictureDistance distance;
    // Both pictures must have the same size, since the reference is indexed by the first one's
    // pixel count.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t one = picture.pixels[i];
        const std::uint32_t other = reference.pixels[i];
        // The top byte is left out of the mean.
        for (const int shift : {0, 8, 16})
            distance.meanSteps += std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF));
        distance.farPixels += int(colorDifference(one, other) > far);
    }
    // Averages over three channels a pixel: in two pixels, a single channel that is 6 steps off
    // gives 6 / (3 * 2) = 1. The maximum avoids dividing by zero for an empty picture.
    distance.meanSteps /= 3.0 * double(std::max<std::size_t>(picture.pixels.size(), 1));
    return distance;
}

/// In a level of each chapter's world; each figure is that of the farthest level. The details give each level's
/// figures, and beside them those of one sample and no smoothing, which the smoothing is measured against.
void measureEdges(const Bench& bench) {
    Driver driver(bench.driverOptions());
    driver.setDrawing(true);
    PictureDistance farthest;
    for (const char* level : {"01-03", "02-05", "03-04", "04-06"}) {
        const auto [distance, plain] = edgesIn(driver, level);
        bench.detail("edges_mean_steps", level, distance.meanSteps);
        bench.detail("edges_far_pixels", level, distance.farPixels);
        bench.detail("edges_one_sample_mean_steps", level, plain.meanSteps);
        bench.detail("edges_one_sample_far_pixels", level, plain.farPixels);
        // Each maximum is taken by itself, so the two may come from different levels.
        farthest = {std::max(farthest.meanSteps, distance.meanSteps), std::max(farthest.farPixels, distance.farPixels)};
    }
    Bench::report("edges_mean_steps", farthest.meanSteps);
    Bench::report("edges_far_pixels", farthest.farPixels);
}

const Benchmark edges("edges_mean_steps edges_far_pixels", measureEdges);

}  // namespace

EdgeDistances edgesIn(Driver& driver, std::string_view level) {
    Script{driver, nullptr}.run(fmt::format("level {}\nwait 1.5", level));
    // With time running, the captures would differ by movement as well as by smoothing.
    Time::setScale(0);
    constexpr float tilt = 23;
    game().rocket->object().setAngle(tilt);
    driver.runFrames(1);
    // Must be read before drawnWith overwrites it. The capture with this value comes last, which
    // also puts the setting back.
    const int wanted = display().antialiasing;
    const auto drawnWith = [&](int antialiasing) {
        display().antialiasing = antialiasing;
        return driver.capture();
    };
    const Bitmap four = drawnWith(4);
    const Bitmap plain = drawnWith(0);
    const EdgeDistances distances{distanceBetween(drawnWith(wanted), four), distanceBetween(plain, four)};
    Time::setScale(1);
    return distances;
}

}  // namespace tq
