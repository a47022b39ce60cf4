#pragma once

#include "core/GameController.h"
#include "core/L.h"
#include "core/hud/MessageText.h"
#include "core/hud/TimerScript.h"
#include "core/hud/Toast.h"
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/system/Display.h"
#include "support/GameTest.h"

namespace tq {

/// The whole game, with short cuts to a stored record and to a flight.
class ControllerTest : public GameTest {
protected:
    ControllerTest() { stored.consentPersonalizedAdsShown = true; }

    std::filesystem::path mainFile() const { return folder.path() / "filess.ser"; }
    std::filesystem::path backupFile() const { return folder.path() / "filessb.ser"; }
    void writeStored() const {
        files::write(mainFile(), Global::ParseGlobalToString(stored).value(), files::WaitForDisk::No);
    }
    Global saved() const { return Global::ParseSaveString(files::read(mainFile()), false).value(); }

    void startWithStored() {
        writeStored();
        start();
    }

    /// The same plain ground stands in for every built-in level.
    void startOnPlainLevels() {
        startWithStored();
        for (LevelPack& pack : game().levelPacksList)
            for (Level& level : pack.levelsList)
                level.prefabLevel = Template("core-tests/plain-level");
    }

    void waitOutCountdown() {
        ASSERT_TRUE(driver->runUntil([] { return !game().blockyTimer; }, 1));
    }

    void fly(std::string_view key = "01-02") {
        play(fmt::format("level {}", key));
        waitOutCountdown();
    }

    /// "L", "R", "LR" or "": the engines that are firing.
    static std::string engines() {
        return fmt::format("{}{}", game().rocket->isLeftEngineFiring() ? "L" : "",
                           game().rocket->isRightEngineFiring() ? "R" : "");
    }

    /// Puts a finger down, or lifts it, at a fraction of the screen's width.
    void touch(int finger, float x, bool down = true) {
        driver->send(TouchEvent{finger, Vec2(display().renderSize()) * Vec2(x, 0.5f), down});
    }

    Global stored;
};

}  // namespace tq
