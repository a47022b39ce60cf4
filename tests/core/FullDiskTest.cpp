/*
 * Checks that the game and its log keep working when nothing can be written, and that two copies
 * of the game do not share one log. FullDisk takes the room away for as long as it lives, and
 * ExpectedError announces the errors that a test provokes. The game tests look at the toast, at
 * what is still held in memory and at what reaches the disk once there is room. The log tests work
 * on a temporary folder of their own without starting the game.
 */
#include "support/FullDisk.h"

#include "core/L.h"
#include "platform/system/LogFile.h"
#include "support/EditorScreenTest.h"
#include "support/ExpectedError.h"
#include "support/OtherCopy.h"

namespace tq {
namespace {

using enum ScreenType;
using testing::HasSubstr;
using testing::IsEmpty;

class OnAFullDisk : public EditorScreenTest {
protected:
    // It exists before a test calls start, so even the first save finds no room. A test that wants
    // the room back resets it.
    std::optional<FullDisk> full{0};
    const ExpectedError unsaved{"Exception while saving settings to file"};
};

TEST_F(OnAFullDisk, TheGameStartsAndKeepsItsProgressUntilThereIsRoom) {
    start();
    EXPECT_THAT(toast(), HasSubstr("Exception while saving settings to file"));
    play("level 01-01\nfly\nwait 6");
    ASSERT_EQ(toast(), "");

    Time::setScale(0);
    for (int save = 0; save < 3; ++save)
        EXPECT_FALSE(Global::Save(game().global, true, true));
    // Three failed saves leave two lines, hence one line break: a message that is already shown is
    // not added again.
    EXPECT_EQ(std::ranges::count(toast(), '\n'), 1) << "a line for each of the two files";
    runSeconds(3.5);
    EXPECT_EQ(toast(), "") << "also while the game is frozen";

    full.reset();
    // The time flown on the full disk was held in memory, and this save is the first that can
    // write it.
    Global::Save(game().global, true, true);
    EXPECT_TRUE(Global::Load(true).value().bestTimesLevels.contains("01-01"));
}

TEST_F(OnAFullDisk, ACaveThatCouldNotBeSavedCanBeFlownAgain) {
    const ExpectedError unsavedLevel("Exception while saving level to file");
    openSlotList();
    for (const char* button : {"SlotRow", "GenerateProceduralLevelButton", "PlayAfterButton", "GenerateMapButton"})
        press(button);
    EXPECT_THAT(toast(), HasSubstr(L::exceptionWhileSavingLevelToFile));
    const std::vector<Vec2> generators = generatorNodes();

    for (int restart = 0; restart < 2; ++restart) {
        runSeconds(4);
        goBack();
        press("RestartButton");
        ASSERT_EQ(screen(), EditorGeneratorPlayScreen);
        // No level file was written, so the restart has to rebuild the same cave from what the
        // game still holds.
        EXPECT_EQ(generatorNodes(), generators);
    }
    EXPECT_THAT(levelFiles(), IsEmpty());
}

TEST(LogFile, OutlivesAFullDiskThatStandardErrorGoesToAsWell) {
    const files::TemporaryFolder folder;
    const LogFile log(folder.path());
    // The capture sends standard error to a temporary file, so that stream runs out of room
    // together with the log.
    testing::internal::CaptureStderr();
    {
        const FullDisk full(0);
        EXPECT_NO_THROW(logWarning("without room"));
    }
    logWarning("with room");
    // This ends the capture; its text does not matter here.
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(files::read(folder.path() / "log.txt"), HasSubstr("with room"));
}

TEST(LogFile, LeavesTheLogOfAnotherCopyOfTheGameAsItIs) {
    const files::TemporaryFolder folder;
    files::write(folder.path() / "log.txt", "the first copy's\n");
    // The other copy has to hold the folder before this process opens its log there.
    OtherCopy first(folder.path());
    ASSERT_TRUE(first.holds());
    {
        const LogFile log(folder.path());
        testing::internal::CaptureStderr();
        logWarning("the second copy's");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the second copy's"));
    }
    // The second copy's line went to standard error alone, and the log was not moved aside either.
    EXPECT_EQ(files::read(folder.path() / "log.txt"), "the first copy's\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "log-previous.txt"));

    first.kill();
    // With the first copy gone the folder is free, so its log becomes the previous one and a new
    // log begins.
    const LogFile log(folder.path());
    logInfo("after the first");
    EXPECT_THAT(files::read(folder.path() / "log.txt"), HasSubstr("after the first"));
    EXPECT_EQ(files::read(folder.path() / "log-previous.txt"), "the first copy's\n");
}

}  // namespace
}  // namespace tq
