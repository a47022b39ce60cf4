#include "objects/decor/ChainLink.h"
#include "support/PictureTest.h"

namespace tq {
namespace {

using ChainLinkTest = PictureTest;

// Large enough that the soft edges lie well within pixels: a link 12 long and 4 wide, at 5 pixels a unit.
TEST_F(ChainLinkTest, DrawsItsRoundedBoxOpenOrFilledWithASoftEdge) {
    spawn(R"(<object position="-8 0">
               <ChainLink material="link-ring" length="12" width="4" offset="6 0" color="#FF0000"/>
             </object>)");
    spawn(R"(<object position="0 -6"><ChainLink material="link-bar" length="12" width="4" color="#00FF00"/></object>)");
    // The ring's stroke runs around a box 3.96 wide and 2 high in halves, rounded by 1.8, and reaches 0.56 either way.
    EXPECT_THAT(colorAt(-2 + 3.96f, 0), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(-2, 2), IsColor(1, 0, 0));
    EXPECT_THAT(colorAt(-2, 0), IsColor(0, 0, 0));            // Its open middle
    EXPECT_THAT(colorAt(-2, 2.9f), IsColor(0, 0, 0));         // Beyond it
    EXPECT_THAT(colorAt(-2 + 4.3f, 2.3f), IsColor(0, 0, 0));  // Outside the rounded corner, inside the square one
    // The bar is filled: 3.72 wide and 0.8 high in halves, rounded by 0.6.
    EXPECT_THAT(colorAt(0, -6), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(3, -6.4f), IsColor(0, 1, 0));
    EXPECT_THAT(colorAt(0, -7.3f), IsColor(0, 0, 0));

    // Across an edge the colour fades within about a pixel.
    const Bitmap picture = renderSystem().captureFrame();
    int between = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        const float red = picture.colorAt(40, y).r;
        between += red > 0.1f && red < 0.9f;
    }
    EXPECT_GE(between, 2);
    EXPECT_LE(between, 6);  // Two edges of the top stroke and two of the bottom, each a pixel or so
}

TEST_F(ChainLinkTest, NeedsAFormAndASize) {
    EXPECT_ANY_THROW(spawn(R"(<object><ChainLink material="ambient"/></object>)"));
    EXPECT_ANY_THROW(spawn(R"(<object><ChainLink material="link-bar" width="0"/></object>)"));
}

}  // namespace
}  // namespace tq
