#pragma once

#include "platform/scene/Engine.h"
#include "platform/system/HelperProcess.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/LogFile.h"
#include "platform/system/window/Window.h"

#include <chrono>
#include <thread>

namespace tq {

/// The game on a real desktop: its window, devices and sound, at the pace of the real clock.
/// Unless told a size, it opens full screen or not as it was left.
class Application {
public:
    explicit Application(LaunchOptions options);

    /// Until the game or the desktop asks to quit.
    void run();
    void runFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    void waitForNextFrame();
    void startShaderWarmUp();

    LaunchOptions options_;
    LogFile log_;
    bool fullScreen_;  ///< As last stored.

    // These work while the window opens, which is most of the start.
    std::jthread heapMapper_;
    std::jthread sceneReader_;

    Window window_;
    Engine engine_;
    SteadyClock::time_point firstFrame_;
    SteadyClock::time_point lastFrame_;
    SteadyClock::time_point nextFrame_;
    bool warmUpAsked_ = false;
    std::unique_ptr<HelperProcess> shaderWarmUp_;
};

}  // namespace tq
