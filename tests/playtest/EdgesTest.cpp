#include "playtest/bench/Edges.h"
#include "platform/render/gl/Device.h"
#include "platform/system/Display.h"
#include "support/GameTest.h"

namespace tq {
namespace {

class EdgesTest : public GameTest {};

// With one sample a pixel, smoothing the edges of shapes takes a frame of the tilted rocket at least half of the way to
// four samples: among castle walls, a cottage and a faceted island, before a factory's wall of plates and bolts, and in
// a temple of the dark world.
TEST_F(EdgesTest, SmoothingWithOneSampleGoesHalfOfTheWayToFour) {
    start();
    driver->setDrawing(true);
    gl::device().offerFewerSamples();
    display().antialiasing = 2;
    for (const char* level : {"01-03", "02-05", "03-04"}) {
        const auto [smoothed, plain] = edgesIn(*driver, level);
        EXPECT_LT(smoothed.farPixels, plain.farPixels * 0.55)
            << level << ": " << smoothed.farPixels << " of " << plain.farPixels;
        EXPECT_LE(smoothed.meanSteps, plain.meanSteps * 0.5)
            << level << ": " << smoothed.meanSteps << " of " << plain.meanSteps;
    }
}

}  // namespace
}  // namespace tq
