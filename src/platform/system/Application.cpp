/*
 * Starts the game, runs its frame loop and paces it. While the constructor sets up the window,
 * drawing and services, a second thread reads the scene files and prepares the fonts; it is joined
 * before the first scene loads. `run` then alternates a frame with a wait until a quit is
 * requested. Each frame takes in device events, advances the engine and ends the drawing commands.
 * A marker file in the game folder carries the full-screen choice over to the next start.
 */
#include "platform/system/Application.h"

#include "platform/audio/AudioOutput.h"
#include "platform/base/Assets.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShaderWarmUp.h"
#include "platform/render/gl/Commands.h"
#include "platform/scene/Scene.h"
#include "platform/scene/file/SceneFile.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/Heap.h"
#include "platform/system/Host.h"
#include "platform/system/window/DeviceEvents.h"
#include "platform/text/Font.h"

namespace tq {
namespace {

/// While this file is in the game's folder, the game opens as a window.
constexpr auto windowedMarker = "windowed";

LaunchOptions withGameFolder(LaunchOptions options) {
    if (options.dataDir.empty())
        options.dataDir = files::defaultGameFolder();
    return options;
}

// A failed look-up counts as no marker, because this overload of `exists` reports through the
// error code and returns false instead of throwing.
bool opensFullScreen(const LaunchOptions& options) {
    std::error_code absent;
    return !options.mobile && !options.size && !std::filesystem::exists(options.dataDir / windowedMarker, absent);
}

void storeFullScreen(bool fullScreen) {
    const std::filesystem::path marker = files::gameFolder() / windowedMarker;
    try {
        if (fullScreen)
            std::filesystem::remove(marker);
        else
            files::write(marker, "");
    } catch (const std::exception& error) {
        logWarning("{}", error.what());
    }
}

void readScenes() {
    // The first bad file ends the reading, but not the thread, which goes on to the fonts. An
    // exception that left the thread's function would end the program.
    try {
        for (const std::string& file : assets::list("scenes", ".xml"))
            readSceneFile(file.substr(0, file.rfind('.')));
    } catch (const std::exception&) {
        return;  // Whoever loads that scene meets the same mistake, and reports it.
    }
}

}  // namespace

// `options_` has to be initialised first, since the log, the full-screen choice and the window
// size are taken from it.
Application::Application(LaunchOptions options)
    : options_(withGameFolder(std::move(options))), log_(options_.dataDir), fullScreen_(opensFullScreen(options_)),
      window_(options_.size.value_or(Display::defaultSize), fullScreen_, [this] {
          heapMapper_ = prepareHeap();
          sceneReader_ = std::jthread([] {
              readScenes();
              font::prepare();
          });
      }) {
    logInfo("TidalQuell {}", TQ_VERSION);
    display().setHasWindow();
    display().setHasGraphics();
    display().fullScreen = fullScreen_;
    window_.follow(display());
    window_.setIcon(decodePng(assets::read("icon.png")));
    renderSystem();
    gl::commands().showWith([this] { window_.present(); });

    options_.apply();
    host().connect();
    service<AudioOutput>().openDevice();

    // Waits for the reader, so that loading the scene does not run beside it.
    sceneReader_.join();
    scene().load(options_.scene);
    // Taken after loading, so that the first frame's time step does not include it.
    firstFrame_ = lastFrame_ = nextFrame_ = SteadyClock::now();
}

void Application::run() {
    while (!engine_.quitRequested()) {
        runFrame();
        waitForNextFrame();
    }
}

void Application::runFrame() {
    pumpDeviceEvents(window_);
    window_.follow(display());
    display().setDrawing(!window_.isMinimized());

    const SteadyClock::time_point now = SteadyClock::now();
    engine_.runFrame(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    gl::commands().endFrame(display().drawsThisFrame());

    window_.setTextField(service<Input>().textField(), display());
    // The exchange returns the previous value, so the marker is touched only in a frame where the
    // choice has changed.
    if (std::exchange(fullScreen_, display().fullScreen) != display().fullScreen)
        storeFullScreen(fullScreen_);
    startShaderWarmUp();
}

void Application::startShaderWarmUp() {
    // Later than the first frames, which it would slow; sooner than a player can reach a level.
    constexpr auto delay = std::chrono::seconds(1);
    if (warmUpAsked_ || SteadyClock::now() - firstFrame_ < delay)
        return;
    warmUpAsked_ = true;
    endHeapStartUp();
    shaderWarmUp_ = shaderWarmUp::start();
}

void Application::waitForNextFrame() {
    if (display().frameCap <= 0 || window_.waitsForVSync())
        return;
    // From the last deadline, so that oversleeping does not lower the rate; but a slow frame is not made up for.
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / display().frameCap;
    // A cap of 50 gives a period of 20 ms. After a deadline at 120 ms, a frame done at 130 waits
    // until 140, however late the last sleep ended. One done at 170 makes 170 the new deadline, so
    // no burst of short frames follows.
    nextFrame_ = std::max(nextFrame_ + period, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace tq
