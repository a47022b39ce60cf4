/*
 * Kills a forked copy of the game while it saves the settings and a level over and over, then
 * checks in the parent that both can still be read. The two processes share only the files on
 * disk, so each round starts from what the last killed copy left there.
 */
#include "support/EditorLevelTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tq {
namespace {

class InterruptedSave : public EditorLevelTest {
protected:
    void SetUp() override {
        start();
        ASSERT_TRUE(openFile(levelText(sampleLevel())));
        game().global.bestTimesLevels["01-01"] = 12;
        Global::Save(game().global, true, false);
    }

    /// Each round writes other bytes.
    [[noreturn]] static void saveForEver() {
        for (;;) {
            ++game().global.failedCountLevels["01-01"];
            Global::Save(game().global, true, false);
            map().CameraScaleToStandart = map().CameraScaleToStandart == 1 ? 1.5f : 1;
            serializer().Save(Mode::File);
        }
    }

    static void expectNothingLost() {
        // The backup must be whole as well, not just the file it stands in for.
        for (const std::string_view file : {Global::globalFileName, Global::globalBackupFileName})
            EXPECT_EQ(
                Global::ParseSaveString(Global::LoadFile(file).value(), false).value().bestTimesLevels.at("01-01"), 12);
        EXPECT_TRUE(openEditorLevel(forEdit, EditorLevelMode::LoadLevel, addSlotFor(files::dataFolder() / "Cave.lvl")));
    }
};

TEST_F(InterruptedSave, AKillAtAnyMomentCostsNeitherTheSettingsNorTheLevel) {
    Random random(1);
    for (int kill = 0; kill < 200 && !HasFailure(); ++kill) {
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0)
            saveForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(0, 15000)));
        ::kill(copy, SIGKILL);
        // Waits until the copy is gone, so that no write of its own is still under way during the
        // checks.
        waitpid(copy, nullptr, 0);
        expectNothingLost();
    }
}

}  // namespace
}  // namespace tq
