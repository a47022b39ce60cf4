/*
 * Starts the whole game on a folder of files that the test has prepared, often several times in
 * one test, and checks the screen, language, options, records and files that result. A test first
 * fills options and stored or writes files, then calls start() or startWithStored(), because
 * loading takes place inside that call. The folder outlives a start, so the next one finds what
 * the last one left. ExpectedError objects are declared ahead of the call whose message they name.
 */
#include "core/ControllerTest.h"
#include "menus/panels/TQTitleMeshScript.h"
#include "platform/audio/AudioMixer.h"
#include "platform/system/Host.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "support/ExpectedError.h"
#include "support/OtherCopy.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tq {
namespace {

using StartUp = ControllerTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST_F(StartUp, ANewPlayerGetsTheSystemLanguageAndOnAPhoneTheConsentQuestion) {
    options.prepare = [] { host().language = "de"; };
    start();
    EXPECT_EQ(game().CurrentScreen(), ScreenType::MainMenuScreen);
    EXPECT_EQ(L::lang_initialized, "DE");
    EXPECT_EQ(saved().language, Language::DE);

    options.mobile = true;
    start();
    EXPECT_EQ(game().CurrentScreen(), ScreenType::ConsentPersonalizedAdsScreen);
}

TEST_F(StartUp, AppliesTheStoredOptions) {
    stored.activeBckg = Background::FourthChapter;
    stored.rocketSkin = RocketSkin::AngelSkin;
    stored.screenOrientation = Orientation::AutoPortrait;
    stored.resolution = 75;
    stored.uiScale = 0.5f;
    stored.musicVol = 0;
    stored.antialiasing = 4;
    startWithStored();
    runFrames(4);
    // The stored resolution is a percentage of each side: 1280 * 0.75 = 960 and 720 * 0.75 = 540.
    EXPECT_EQ(Toast::currentText(), "1280 x 720 => 960 x 540");
    runFrames(10);

    EXPECT_EQ(display().orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(display().autoRotation.toLandscapeLeft);
    EXPECT_EQ(display().antialiasing, 4);
    EXPECT_EQ(game().activeBackground, Background::FourthChapter);
    EXPECT_EQ(game().canvasScaler->referenceResolution, Vec2(1200));
    EXPECT_NEAR(audioMixer().getFloat("musicVol"), -120, 0.01f);
    EXPECT_EQ(game().rocket->rocketType, RocketSkin::UsualSkin) << "the angel skin has not been earned";
}

TEST_F(StartUp, ADamagedMainFileLoadsFromTheBackup) {
    stored.bestTimesLevels["01-01"] = 9;
    startWithStored();
    files::write(mainFile(), files::read(mainFile()).substr(0, 300));

    const ExpectedError logged("Error in load settings");
    start();
    EXPECT_EQ(game().getBestLevelTime(1, 1), 9);
    // Loading from the backup also has to mend the main file, so that the two are the same again.
    EXPECT_EQ(files::read(mainFile()), files::read(backupFile()));
}

TEST_F(StartUp, AMainFileFromANewerVersionIsKeptUntilThePlayerStartsOver) {
    stored.bestTimesLevels["01-01"] = 9;
    writeStored();
    // This backup is readable but older than the main file: falling back to it would silently lose
    // the 01-02 time that is added to stored below.
    std::filesystem::copy_file(mainFile(), backupFile());
    stored.bestTimesLevels["01-02"] = 8;
    // With false EncDec gives the plain text, in which the version can be edited; the loop encodes
    // it again with true.
    std::string newer = Global::EncDec(*Global::ParseGlobalToString(stored), Global::shift, false);
    // 11 is the length of the searched text. If it does not occur, find returns npos and replace
    // throws, so the test cannot go on with an unchanged version.
    newer.replace(newer.find("<version>2<"), 11, "<version>3<");
    // A newer version may well keep more than this one reads; that one is not even read.
    for (const std::size_t padding : {std::size_t{0}, Global::largestFile}) {
        files::write(mainFile(), Global::EncDec(newer, Global::shift, true) + std::string(padding, ' '));
        const std::string newerFile = files::read(mainFile());

        const ExpectedError refused(padding == 0 ? "created in newer version" : "is larger than");
        const ExpectedError givenUp("couldnt load settings");
        start();
        // An oversized file is refused by its length, before its version is known, so the message
        // about the app version is expected only without padding.
        if (padding == 0) {
            EXPECT_EQ(Toast::currentText(), L::errorLoadingSettingsAppVersion);
        }
        EXPECT_TRUE(game().ToolCanvas->failedLoadSettingsPanel);
        // Neither saving nor a second try may touch the file, or what the newer version stored
        // would be lost.
        EXPECT_FALSE(Global::Save(game().global, true, true));
        game().ToolCanvas->TryLoadSettingsAgainButtonTouched();
        EXPECT_TRUE(game().ToolCanvas->failedLoadSettingsPanel);
        EXPECT_EQ(files::read(mainFile()), newerFile);
    }
}

TEST_F(StartUp, ASecondCopyOnOneFolderWritesNothingUntilTheFirstHasEndedHoweverItEnds) {
    stored.bestTimesLevels["01-01"] = 9;
    writeStored();
    const std::string storedFile = files::read(mainFile());
    OtherCopy first(folder.path());
    ASSERT_TRUE(first.holds());

    const ExpectedError refused("Another copy of the game uses");
    start();
    ASSERT_TRUE(game().ToolCanvas->failedLoadSettingsPanel);
    EXPECT_THAT(play("texts"), AllOf(HasSubstr(L::gameFolderInUse), Not(HasSubstr(L::createNewSettingsStr))));
    EXPECT_FALSE(Global::Save(game().global, true, true));
    game().ToolCanvas->TryLoadSettingsAgainButtonTouched();
    EXPECT_EQ(Toast::currentText(), L::gameFolderInUse);
    EXPECT_EQ(files::read(mainFile()), storedFile);
    // writeStored() lays down the main file alone, so a backup found here would have been written
    // by the refused copy.
    EXPECT_FALSE(std::filesystem::exists(backupFile()));

    // The first copy gets no chance to tidy up, so its hold on the folder must end with the
    // process itself. The next try then succeeds without a new start().
    first.kill();
    game().ToolCanvas->TryLoadSettingsAgainButtonTouched();
    EXPECT_FALSE(game().ToolCanvas->failedLoadSettingsPanel);
    EXPECT_EQ(game().global.bestTimesLevels.at("01-01"), 9);
}

TEST_F(StartUp, RemovesTheDraftsOfRunsThatEndedBeforeTheirRename) {
    // A child that has exited and been waited for leaves a process id that belongs to no running
    // process, which is what makes a draft abandoned. It leaves by _exit so that the parent's exit
    // handlers and copied output buffers are not run twice.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::filesystem::path levels = folder.path() / "files" / "pack";
    std::filesystem::create_directories(levels);
    const std::vector<std::filesystem::path> abandoned{folder.path() / fmt::format(".draft-{}-0", ended),
                                                       levels / fmt::format(".draft-{}-12", ended)};
    // Three near misses: a draft of this very process, which is still running, a name without a
    // process id, and one that lacks the number after its last dash.
    const std::vector<std::filesystem::path> kept{folder.path() / fmt::format(".draft-{}-3", ::getpid()),
                                                  levels / ".draft-notes", levels / fmt::format(".draft-{}-", ended)};
    for (const auto& file : abandoned)
        files::write(file, "half");
    for (const auto& file : kept)
        files::write(file, "kept");

    start();
    for (const auto& file : abandoned)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

class TwoDamagedFiles : public ControllerTest {
protected:
    TwoDamagedFiles() {
        files::write(mainFile(), "main");
        files::write(backupFile(), "backup");
        start();
    }

    // Members are initialised before the constructor body runs, so both expectations are already
    // in place when start() logs the errors there.
    const ExpectedError unreadable{"Error in load settings"};
    const ExpectedError givenUp{"couldnt load settings"};
};

TEST_F(TwoDamagedFiles, StayUntouchedUntilThePlayerStartsOver) {
    play("key X tap\nmouse click 640 10\nwait 6");
    EXPECT_FALSE(Global::Save(game().global, true, true));
    game().ToolCanvas->TryLoadSettingsAgainButtonTouched();

    EXPECT_TRUE(game().ToolCanvas->failedLoadSettingsPanel);
    EXPECT_FALSE(game().ToolCanvas->PlayButton->object().activeSelf());
    EXPECT_EQ(game().CurrentScreen(), ScreenType::MainMenuScreen);
    EXPECT_EQ(files::read(mainFile()), "main");
    EXPECT_EQ(files::read(backupFile()), "backup");

    game().ToolCanvas->CreateNewSettingsButtonTouched();
    EXPECT_EQ(saved(), game().global);
    EXPECT_TRUE(game().ToolCanvas->PlayButton->object().activeSelf());
}

TEST_F(TwoDamagedFiles, ASuccessfulSecondTryBringsItsLanguage) {
    stored.language = Language::RU;
    // The file becomes readable while the game runs, so the language and the level names set up at
    // the failed start must be made again by the second try.
    writeStored();
    game().ToolCanvas->TryLoadSettingsAgainButtonTouched();
    EXPECT_EQ(L::lang_initialized, "RU");
    EXPECT_EQ(game().getLevel(1, 2)->levelName, L::Bucket);
}

TEST_F(StartUp, StrayLevelFilesMoveInOnceAndOverwriteNothing) {
    const std::filesystem::path data = folder.path() / "files";
    std::filesystem::create_directory(data);
    files::write(data / "Cave.lvl", "inside");
    files::write(folder.path() / "Cave.lvl", "beside");
    start();
    EXPECT_EQ(files::read(data / "Cave.lvl"), "inside");
    EXPECT_EQ(files::read(data / "Cave-1.lvl"), "beside");

    files::write(folder.path() / "Later.lvl", "");
    start();
    EXPECT_FALSE(std::filesystem::exists(data / "Later.lvl"));
}

TEST_F(StartUp, TheIdleMenuGivesWayToTheTitleAndTheFirstPressOnlyBringsItBack) {
    start();
    const SceneObject& title = game().tqTitleMeshScript->object();
    const SceneObject& playButton = game().ToolCanvas->PlayButton->object();
    runSeconds(4.5);
    EXPECT_FALSE(title.activeSelf());
    runSeconds(2);
    EXPECT_TRUE(title.activeSelf());
    EXPECT_FALSE(playButton.activeSelf());

    // The press that ends the idle title is used up by doing so: the play button returns but the
    // screen stays. The next tap of the same button opens the level packs.
    play("gamepad start down\nwait 0.2\ngamepad start up");
    EXPECT_FALSE(title.activeSelf());
    EXPECT_TRUE(playButton.activeSelf());
    EXPECT_EQ(game().CurrentScreen(), ScreenType::MainMenuScreen);

    play("gamepad start tap");
    EXPECT_EQ(game().CurrentScreen(), ScreenType::LevelPacksScreen);
    play("key Escape tap");
    EXPECT_FALSE(Engine::current().quitRequested());
    play("key Escape down");
    EXPECT_TRUE(Engine::current().quitRequested());
}

}  // namespace
}  // namespace tq
