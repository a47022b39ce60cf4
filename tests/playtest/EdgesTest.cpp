#include "playtest/bench/Edges.h"
#include "platform/render/gl/Device.h"
#include "platform/system/Display.h"
#include "support/GameTest.h"

namespace tq {
namespace {

class EdgesTest : public GameTest {};

// With one sample a pixel, smoothing the edges of shapes takes a frame of the tilted rocket, among castle walls, a
// cottage and a faceted island, half of the way to four samples.
TEST_F(EdgesTest, SmoothingWithOneSampleGoesHalfOfTheWayToFour) {
    start();
    driver->setDrawing(true);
    gl::device().offerFewerSamples();
    display().antialiasing = 2;
    const auto [smoothed, plain] = edgesIn(*driver, "01-03");
    EXPECT_LT(smoothed.farPixels, plain.farPixels * 0.55) << smoothed.farPixels << " of " << plain.farPixels;
    EXPECT_LT(smoothed.meanSteps, plain.meanSteps * 0.7) << smoothed.meanSteps << " of " << plain.meanSteps;
}

}  // namespace
}  // namespace tq
