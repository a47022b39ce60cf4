/*
 * Drives the game's GIF recorder through its panels while a plain level runs, then checks the
 * recorder's state, the status text, the toast and the files that come out. Most tests pause the
 * flight to open the panel, choose a short recording, resume, and wait for the state that ends the
 * recording. The state is polled from the recorder itself, while results are read back from disk
 * with GifFile, so frame counts and delays come from the written bytes. The later tests turn to
 * limits, saved settings and the layout of the panels.
 */
#include "core/rocket/RocketScript.h"
#include "menus/navigation/ToolCanvasScript.h"
#include "platform/system/Host.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "services/ServicesTest.h"
#include "services/gif/GifRecordPanelScript.h"
#include "services/gif/GifRecordScript.h"
#include "services/gif/Recorder.h"
#include "support/ExpectedError.h"
#include "support/GifFile.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using enum RecorderState;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

class GifTest : public ServicesTest {
protected:
    void SetUp() override {
        startAt(false);
        game().levelPacksList[0].levelsList[1].prefabLevel = Template("core-tests/plain-level");
        play("level 01-16\nwait 1");
    }

    static GifRecordScript& script() { return game().object().get<GifRecordScript>(); }
    static Recorder& recorder() { return *script().m_Recorder; }
    // A hidden report panel reads as empty text, whatever its text object still holds, so
    // comparing with "" asks that no status is shown.
    static std::string status() { return script().reportPanel->activeSelf() ? script().reportText->text() : ""; }
    static std::string label(std::string_view name) { return named(name).get<Text>().text(); }

    // Has to be called in flight: going back leads to the pause screen, which is where the record
    // button is found.
    void openPanel() {
        goBack();
        press("RecordGifButton");
    }

    /// Asks for a recording of one second, in small frames, and resumes the flight.
    void recordASecond() {
        // Two steps down lead from the default 480 x 270 to 240 x 135, and two more shorten the
        // recording to one second, which at 24 frames per second gives the 24 frames that the
        // tests count.
        press("ResolutionDecreaseButton");
        press("ResolutionDecreaseButton");
        press("RecordTimeDecreaseButton");
        press("RecordTimeDecreaseButton");
        press("RecordButton");
        goBack();
        play("click ResumeButton\nresize 240x135");
        // Drawing is switched on only once the recorder has left its waiting state.
        ASSERT_TRUE(driver->runUntil([] { return recorder().State() == Recording; }));
        driver->setDrawing(true);
    }

    void awaitState(RecorderState state) {
        ASSERT_TRUE(driver->runUntil([=] { return recorder().State() == state; }, 2));
    }

    void stopDrawing() {
        driver->setDrawing(false);
        play("resize 1280x720\nwait 0.1");
    }

    // The directory iterator throws when the folder does not exist, so an empty result means a
    // folder that is there and holds nothing.
    std::vector<fs::path> exported() const {
        return {fs::directory_iterator(folder.path() / "files"), fs::directory_iterator()};
    }
};

TEST_F(GifTest, ASingleRecordingExportsItself) {
    openPanel();
    recordASecond();
    // Both keys stay down so that the picture changes during the recording; the comparison of the
    // first and last frame below relies on that.
    play("key Left down\nkey Right down\nwait 0.5");
    EXPECT_EQ(status(), "Recording (0.5)");
    awaitState(PreProcessing);
    stopDrawing();
    EXPECT_FALSE(recorder().enabled());
    runSeconds(0.5);

    ASSERT_THAT(exported(), ElementsAre(script().m_LastFile));
    EXPECT_THAT(script().m_LastFile, testing::ContainsRegex("/TQgif-202406011200[0-9]{3}\\.gif$"));
    const GifFile file(files::read(script().m_LastFile));
    EXPECT_EQ(file.size, IVec2(240, 135));
    EXPECT_EQ(file.repeat, 0);
    // At 24 frames per second a frame lasts 100 / 24 = 4.17 hundredths. A GIF stores whole
    // hundredths, so each delay is 4 and the file plays for 0.96 seconds.
    ASSERT_THAT(file.delays, AllOf(SizeIs(24), Each(4)));
    EXPECT_NE(file.frames.front().pixels, file.frames.back().pixels);
    EXPECT_THAT(takeToast(), EndsWith("GIF saved"));
    EXPECT_EQ(status(), "");

    openPanel();
    EXPECT_THAT(label("LastSavedGifText"), EndsWith(script().m_LastFile));
    press("OpenButton");
    EXPECT_THAT(host().opened, ElementsAre(EndsWith(".gif")));
}

TEST_F(GifTest, AContinuousRecordingKeepsTheLastSecondThroughPausesAndCrashes) {
    openPanel();
    press("ContinuousButton");
    recordASecond();
    play("wait 0.3\nkey Escape tap");
    // Taken between the two Escape taps, that is during the pause. The 0.3 seconds that follow
    // must add nothing to it.
    const float held = recorder().secondsHeld();
    play("wait 0.3\nkey Escape tap");
    awaitState(Recording);
    EXPECT_EQ(recorder().secondsHeld(), held);

    game().rocket->ReplaceRocketBodyWithPieces();
    // The wait alone is longer than the one second that is kept, so the status of 1.0 shows that
    // older frames were dropped.
    play("wait 0.3\nkey A tap\nwait 1.5");
    EXPECT_EQ(status(), "Recording (1.0)");
    stopDrawing();
    openPanel();
    EXPECT_FALSE(offers("RecordButton"));
    press("ExportButton");
    EXPECT_TRUE(offers("RecordButton") && offers("OpenButton") && !offers("CancelButton"));
    EXPECT_THAT(GifFile(files::read(script().m_LastFile)).frames, SizeIs(24));
}

TEST_F(GifTest, AskingAgainDuringAnExportDoesNotSpoilIt) {
    openPanel();
    // Turns automatic export off. The full recording then ends in Paused, not PreProcessing, and
    // no file appears until Export is clicked.
    press("AutomaticallyExportButton");
    recordASecond();
    awaitState(Paused);
    stopDrawing();
    EXPECT_THAT(exported(), ElementsAre());

    openPanel();
    // All three clicks run in one script, so Record and Cancel follow the export without the
    // checks of a separate step between them. The file must still have its 24 frames.
    play("click ExportButton\nclick RecordButton\nclick CancelButton\nwait 1");
    EXPECT_THAT(GifFile(files::read(script().m_LastFile)).frames, SizeIs(24));
}

TEST_F(GifTest, AnExportThatCannotBeWrittenSaysSoAndFreesTheRecorder) {
    openPanel();
    recordASecond();
    awaitState(PreProcessing);
    stopDrawing();
    // Removing a folder this way works only while it is empty, so this has to happen before the
    // export has created its file.
    fs::remove(folder.path() / "files");
    // Must be alive when the error is logged, and therefore stands before the run in which the
    // export fails.
    const ExpectedError failure("The GIF was not saved");
    runSeconds(0.5);

    EXPECT_THAT(takeToast(), HasSubstr("Could not save the GIF: "));
    EXPECT_EQ(script().m_LastFile, "");
    EXPECT_EQ(status(), "");
    openPanel();
    EXPECT_TRUE(offers("RecordButton"));
    EXPECT_THAT(exported(), ElementsAre());
}

TEST_F(GifTest, QuittingFinishesAFileThatHasBeenBegun) {
    openPanel();
    recordASecond();
    // Without this the save might not be caught halfway; the test needs it still under way when
    // the game is ended below.
    Worker::keepInStep(false);
    ASSERT_TRUE(driver->runUntil([] { return script().isSaving(); }));
    EXPECT_THAT(status(), HasSubstr("\nExport: "));
    // Ends the game, after which script() can no longer be used. The folder belongs to the fixture
    // and outlives the driver, so the file is found through exported().
    driver.reset();
    ASSERT_THAT(exported(), SizeIs(1));
    EXPECT_THAT(GifFile(files::read(exported().front())).frames, SizeIs(24));
}

TEST_F(GifTest, TheBufferIsBoundedAndSettingsFromElsewhereAreChecked) {
    recorder().Setup(true, 1024, 1, 1, 30, 60, 0, 15, GifRecordMode::Continuous, script());
    // A frame of 1024 x 576 pixels with 4 bytes each takes 2,359,296 bytes, so 1 << 30 bytes have
    // room for 455 whole frames; the division drops the remainder.
    EXPECT_EQ(recorder().maxFrameCount(), (1 << 30) / (1024 * 576 * 4));

    // An index far outside the list stands for settings that did not come from the panel.
    // Recording must still start with a usable bound, here 72 = 3 x 24 frames.
    record().gifRecordResolutionIndex = 99;
    script().Record();
    EXPECT_EQ(recorder().maxFrameCount(), 72);
}

TEST_F(GifTest, ThePanelStartsFromTheDefaultsAndSavesChangesWhenItCloses) {
    // The machine may already have this folder, so the check after the loop compares with this
    // value and does not demand that the folder is absent.
    const bool hadSharedStorage = fs::exists("/storage");
    openPanel();
    const Global defaults = saved();
    EXPECT_EQ(defaults.gifRecordFPS, 24);
    EXPECT_EQ(label("ResolutionText"), "Resolution: 480 x 270");
    play("resize 720x1280\nwait 0.1");
    EXPECT_EQ(label("ResolutionText"), "Resolution: 270 x 480");

    // Even steps of one would lead from 24 to 32, so ending at 30 shows the upper limit.
    for (int i = 0; i < 8; ++i)
        play("click FPSIncreaseButton");
    EXPECT_EQ(label("FPSText"), "Frames per second: 30");

    const std::string elsewhere = folder.path() / "new/folder";
    // Pairs of typed text and the text that the field must hold afterwards. The accepted folder
    // comes last because it has to be the one in force when the panel closes.
    const std::pair<std::string, std::string> folders[] = {
        {"/proc/none", defaults.gifRecordSaveDirectory},
        {"/storage/emulated/0/TidalQuell", defaults.gifRecordSaveDirectory},
        {"", defaults.gifRecordSaveDirectory},
        {elsewhere, elsewhere}};
    for (const auto& [typed, stored] : folders) {
        auto& field = named("ExportPathField").get<InputField>();
        field.beginEdit();
        field.setText(typed);
        field.endEdit();
        EXPECT_EQ(field.text(), stored);
    }
    EXPECT_EQ(fs::exists("/storage"), hadSharedStorage);

    // The panel is still open, so the file keeps the old rate; going back is what writes the new
    // one.
    EXPECT_EQ(saved().gifRecordFPS, 24);
    goBack();
    EXPECT_EQ(saved().gifRecordFPS, 30);
    EXPECT_EQ(saved().gifRecordSaveDirectory, elsewhere);

    press("RecordGifButton");
    press("ResetButton");
    EXPECT_EQ(label("FPSText"), "Frames per second: 24");
    EXPECT_EQ(saved().gifRecordSaveDirectory, defaults.gifRecordSaveDirectory);
}

TEST_F(GifTest, ThePanelWorksWithEveryDeviceAndFitsInEveryLanguage) {
    goBack();
    for (const Device each : allDevices) {
        // The assignment inside the trace both switches the fixture's device and names it in any
        // failure.
        SCOPED_TRACE(enumName(device = each));
        press("RecordGifButton");
        press("RecordButton");
        EXPECT_EQ(status(), "Waiting to start recording");
        press("CancelButton");
        EXPECT_EQ(status(), "");
        goBack();
        EXPECT_EQ(screen(), ScreenType::PlayPausedScreen);
    }

    // A long path gives the label of the last file something to fit in each language.
    script().m_LastFile = "/home/player/.local/share/TidalQuell/files/TQgif-202406011200000.gif";
    script().PauseRecord();
    for (const Language language : allLanguages) {
        setLanguage(language);
        // Refreshes the status after the change of language, before the layout is judged.
        script().SetStatusUI();
        press("RecordGifButton");
        expectSoundLayout(enumName(language));
        goBack();
    }
}

TEST_F(GifTest, TheOlderPanelChangesTheSameSettings) {
    goBack();
    auto& panel =
        Template("ui-tests/older-gif-panel").instantiate(&game().ToolCanvas->object()).get<GifRecordPanelScript>();
    panel.cam = game().cam;
    panel.gifRecordScript = script();
    play("wait 0.1\nclick Automatic\nclick Record");
    panel.RecordModeDropdown->setValue(0);
    EXPECT_EQ(recorder().State(), WaitingToBeginRecord);

    panel.object().destroy();
    // The settings are read only after a frame has run, once the destroyed panel has had its
    // chance to save them.
    runFrames(1);
    EXPECT_EQ(saved().gifRecordMode, GifRecordMode::Continuous);
    EXPECT_FALSE(saved().gifRecordAutomaticallyExport);
}

}  // namespace
}  // namespace tq
