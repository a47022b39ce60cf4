#pragma once

#include "platform/base/Log.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Engine.h"
#include "platform/system/LaunchOptions.h"

#include <atomic>

namespace tq {

struct Bitmap;

struct DriverOptions : LaunchOptions {
    int seed = 1;
    double framesPerSecond = 60;

    /// Runs before the first scene is loaded: the place to set the host's language, for one.
    std::function<void()> prepare;

    void declare(CommandLine& line);
};

/// One run of the game without a window or sound, in frames of a fixed length, with fixed seeds and a fixed wall
/// clock. Without a data folder it has a temporary one. It draws only when asked to.
class Driver {
public:
    /// Gets the real milliseconds that each frame took, its drawing finished.
    std::function<void(double)> afterFrame;

    /// Returns once the first scene, and any that this one goes on to load, is running.
    explicit Driver(const DriverOptions& options = {});

    void runFrames(int count);
    void runSeconds(double duration);

    /// False when the condition still did not hold after that many seconds.
    bool runUntil(const std::function<bool()>& condition, double limit = 10);

    /// Enters where the devices' events enter, and is seen in the next frame.
    void feed(InputEvent event);

    /// Feeds the event, and runs frames until the game has seen it.
    void send(InputEvent event);

    // Each of these runs the frames that it takes.

    void tap(Key key);
    void tap(GamepadButton button);
    void type(std::string_view text);
    void clickAt(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    void drag(Vec2 from, Vec2 to, double duration = 0.25);

    /// The id of the scripted gamepad, which is plugged in at its first use.
    int gamepad();

    /// As if the window had been resized.
    void resize(IVec2 size);

    /// Whether every frame is drawn, as in the real game.
    void setDrawing(bool drawing);

    /// The picture as things stand; no time passes.
    Bitmap capture();
    void screenshot(const std::filesystem::path& file);

    /// Logged so far, the escaped ones included.
    int errorCount() const { return errors_; }
    int escapedCount() const { return escaped_; }

private:
    std::atomic<int> errors_ = 0;
    std::atomic<int> escaped_ = 0;
    LogListener counter_;
    double frameLength_;
    bool drawing_ = false;
    Engine engine_;
};

/// Creates the file's folder if need be.
void savePng(const Bitmap& picture, const std::filesystem::path& file);

/// The folder of the running program, which also holds the links to the routes and the test data.
std::filesystem::path programFolder();

/// Makes the scenes and templates under tests/data available as assets.
void useTestData();

}  // namespace tq
