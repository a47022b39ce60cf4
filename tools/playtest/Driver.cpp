/*
 * Runs the game frame by frame from code, without a window. The constructor sets up the engine and
 * its surroundings, then loads the first scene; after that, time passes only through runFrames,
 * which the other methods that take time end up calling. Input is queued by feed, while send also
 * runs frames until the queue is empty, so the gestures feed their first events and send the last.
 */
#include "playtest/Driver.h"

#include "platform/base/Assets.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Commands.h"
#include "platform/scene/Scene.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/system/OffscreenGraphics.h"
#include "platform/system/Worker.h"

namespace tq {
namespace {

constexpr LocalTime wallClockAtStart{.year = 2024, .month = 6, .day = 1, .hour = 12};

}  // namespace

void DriverOptions::declare(CommandLine& line) {
    LaunchOptions::declare(line);
    line.option("--seed N", seed, "Seed of the random sources");
}

Driver::Driver(const DriverOptions& options)
    : counter_([this](LogLevel level, std::string_view) {
          // The comparisons add 0 or 1. The counter is declared before the engine, so it already
          // counts while the engine is being built.
          errors_ += level >= LogLevel::Error;
          escaped_ += level == LogLevel::Escaped;
      }),
      frameLength_(1 / options.framesPerSecond), engine_(options.seed) {
    resize(options.size.value_or(Display::defaultSize));
    // Comes before any frame is run, so the frames that load the first scene are not drawn.
    display().setDrawing(false);
    options.apply();
    host().fixClock(wallClockAtStart);
    Worker::keepInStep(true);
    if (options.prepare)
        options.prepare();
    if (options.scene.empty())
        return;
    scene().load(options.scene);
    // At least one frame runs after the load is asked for, and more follow for as long as a scene
    // is loading.
    do
        runFrames(1);
    while (scene().isLoading());
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (drawing_)
            useOffscreenGraphics();
        // The time covers the engine's frame and, when drawing, the wait in endFrame, but not the
        // afterFrame callback itself.
        const auto start = std::chrono::steady_clock::now();
        engine_.runFrame(frameLength_);
        // As in the game's window: the frame before is waited for, and this one's pixels are filled meanwhile.
        if (drawing_)
            gl::commands().endFrame(true);
        if (afterFrame)
            afterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Driver::runSeconds(double duration) {
    runFrames(roundToInt(duration / frameLength_));
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more after the last. At 60 frames a second the default limit of 10 allows 600 frames and
// 601 tests.
bool Driver::runUntil(const std::function<bool()>& condition, double limit) {
    for (int framesLeft = roundToInt(limit / frameLength_); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        runFrames(1);
    }
    return true;
}

void Driver::feed(InputEvent event) {
    service<Input>().feed(std::move(event));
}

void Driver::send(InputEvent event) {
    feed(std::move(event));
    do
        runFrames(1);
    while (service<Input>().hasPendingEvents());
}

void Driver::tap(Key key) {
    feed(KeyEvent{key, true});
    send(KeyEvent{key, false});
}

void Driver::tap(GamepadButton button) {
    // Asked for first, because plugging the gamepad in runs frames of its own, which must be over
    // before the button goes down.
    const int id = gamepad();
    feed(GamepadButtonEvent{id, button, true});
    send(GamepadButtonEvent{id, button, false});
}

void Driver::type(std::string_view text) {
    if (!service<Input>().textField())
        fail("no field is taking text");
    send(TextEvent{std::string(text)});
}

void Driver::clickAt(Vec2 screenPoint, MouseButton button) {
    feed(MouseMoveEvent{screenPoint});
    feed(MouseButtonEvent{button, true});
    send(MouseButtonEvent{button, false});
}

void Driver::drag(Vec2 from, Vec2 to, double duration) {
    feed(MouseMoveEvent{from});
    send(MouseButtonEvent{MouseButton::Left, true});
    // At 60 frames a second the default 0.25 seconds make 15 steps, each sent on its own so that
    // the game sees the pointer on its way. The minimum of 1 keeps the division below valid and
    // still brings the pointer to `to` when the duration is 0.
    const int steps = std::max(1, roundToInt(duration / frameLength_));
    for (int step = 1; step <= steps; ++step)
        send(MouseMoveEvent{lerpClamped(from, to, float(step) / float(steps))});
    send(MouseButtonEvent{MouseButton::Left, false});
}

int Driver::gamepad() {
    constexpr int id = 0;
    if (deviceInput().gamepadCount() == 0)
        send(GamepadPlugEvent{id, true});
    return id;
}

void Driver::resize(IVec2 size) {
    display().setDrawableSize(size);
}

void Driver::setDrawing(bool drawing) {
    drawing_ = drawing;
    display().setDrawing(drawing);
    renderSystem();
}

Bitmap Driver::capture() {
    // Needed here as well, since runFrames does this only while drawing is on.
    useOffscreenGraphics();
    return renderSystem().captureFrame();
}

void Driver::screenshot(const std::filesystem::path& file) {
    savePng(capture(), file);
}

void savePng(const Bitmap& picture, const std::filesystem::path& file) {
    // Made absolute first because a bare name such as "shot.png" has an empty parent path, which
    // cannot be created as a folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    files::write(file, encodePng(picture));
}

std::filesystem::path programFolder() {
    // On Linux this link leads to the running executable, so the result does not depend on the
    // current directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void useTestData() {
    assets::addRoot(programFolder() / "test-data");
}

}  // namespace tq
