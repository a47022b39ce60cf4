#include "platform/render/gl/Commands.h"
#include "platform/render/Painter.h"
#include "support/GameTest.h"
#include "support/PictureTest.h"

namespace tq {
namespace {

using CommandsTest = PictureTest;

// A frame's commands go out once the next frame has been prepared, right after the frame before has been shown; what
// must be read at once sends them early, and what no command before it can tell goes ahead of them.
TEST_F(CommandsTest, AFrameGoesOutOnceTheFrameBeforeIsShown) {
    gl::Commands commands;
    std::string done;
    commands.showWith([&] { done += '|'; });
    const auto note = [&](char what) { return [&done, what] { done += what; }; };

    commands.later(note('a'));
    commands.early(note('b'));
    EXPECT_EQ(done, "");
    commands.endFrame(true);
    EXPECT_EQ(done, "ba|") << "the first frame is shown at once";

    commands.later(note('c'));
    commands.endFrame(true);
    commands.later([&] {
        done += 'd';
        commands.later(note('e'));
        done += 'f';
    });
    EXPECT_EQ(done, "ba|c");
    commands.endFrame(true);
    EXPECT_EQ(done, "ba|c|def") << "what is asked while the commands go out runs in its place";

    commands.later(note('g'));
    commands.sendNow();
    commands.endFrame(false);
    commands.later(note('h'));
    commands.endFrame(true);
    EXPECT_EQ(done, "ba|c|def|gh") << "a frame sent early is not shown again";
    EXPECT_EQ(commands.earlySends(), 1);
}

// The commands go out after the frame has been painted, but each draw keeps the inputs its material had when it was
// painted.
TEST_F(CommandsTest, ADrawKeepsTheInputsOfItsMaterialAsTheyWereWhenItWasPainted) {
    Material shaded;
    shaded.shader = "gradient";
    const auto tinted = [&](Color color) {
        shaded.setColor("_Color", color);
        shaded.setColor("_Color2", color);
        return Paint{.material = &shaded};
    };
    const auto quad = [](float left, float width) {
        return std::array<Vertex, 4>{
            {{{left, 0, 0}}, {{left, 10, 0}}, {{left + width, 10, 0}}, {{left + width, 0, 0}}}};
    };
    RenderTexture picture(IVec2(20, 10));
    renderSystem().paintInto(picture, {Vec2(0), Vec2(20, 10)}, [&](Painter& painter) {
        painter.quads(quad(0, 10), tinted(Color(1, 0, 0)));
        painter.quads(quad(0, 1), {});  // Of another paint, so that the first quad is drawn on its own
        painter.quads(quad(10, 10), tinted(Color(0, 1, 0)));
    });
    const Bitmap pixels = picture.readPixels();
    EXPECT_THAT(pixels.colorAt(5, 5), IsColor(1, 0, 0));
    EXPECT_THAT(pixels.colorAt(15, 5), IsColor(0, 1, 0));
}

class FramesInFlightTest : public GameTest {};

// Once a level is under way, no frame has to send its commands before it has been prepared, which would leave the
// renderer's threads without work while the game prepares it.
TEST_F(FramesInFlightTest, NoFrameOfALevelUnderWaySendsItsCommandsEarly) {
    start();
    driver->setDrawing(true);
    for (const char* level : {"01-03", "03-04", "04-06"}) {
        play(fmt::format("level {}\nwait 1", level));
        const int before = gl::commands().earlySends();
        play("wait 1");
        EXPECT_EQ(gl::commands().earlySends(), before) << level;
    }
}

}  // namespace
}  // namespace tq
