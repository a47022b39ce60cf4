#pragma once

#include "core/settings/Options.h"
#include "platform/scene/Signal.h"
#include "services/gif/RecorderState.h"

namespace tq {

class Recorder;
class Text;

/// Records play to GIF files: it drives the `Recorder` beside it on the controller's object, shows the status line, and
/// keeps the rules for the record's GIF settings. A recording that is asked for begins with the level's stopwatch.
class GifRecordScript : public Component {
public:
    GifRecordMode DefaultRecordMode = GifRecordMode::NonContinuous;
    std::vector<int> ResolutionLargerSideArray{240, 320, 480, 520, 640, 800, 1024};
    int DefaultResolutionIndex = 2;
    int DefaultRecordTime = 3, MinRecordTime = 1, MaxRecordTime = 60;  ///< Seconds.
    int DefaultFPS = 24, MinFPS = 1, MaxFPS = 30;
    int DefaultCompressionQuality = 85, MinCompressionQuality = 0, MaxCompressionQuality = 99;
    bool DefaultAutomaticallyExportRecord = true;
    bool DefaultShowRecordStatusOverlayUI = true;

    Ref<Text> reportText;
    Ref<SceneObject> reportPanel;  ///< Holds that text, and is shown and hidden in its place.

    Ref<Recorder> m_Recorder;
    std::string m_LastFile;             ///< Empty until an export has succeeded.
    Signal<> OnFileSaveProgressAction;  ///< After each export that did.

    void fields(Fields& f) override;

    RecorderState recorderState() const;
    bool isSaving() const { return exportsRunning_ > 0; }

    void SetWaitingToBeginRecordState();
    void Record();
    void ContinueRecording();
    void PauseRecord();
    void EnableRecorder(bool enabled);
    void Save();

    /// Hands the last exported file to the desktop.
    void OpenButton() const;

    /// Shows or hides the status line.
    void SetStatusUI();
    static std::string GetRecordModeString(RecorderState state);

    // The settings; in GifRecordScriptSettings.cpp.

    /// One number out of range brings back all defaults; a folder that cannot be written, only the default folder.
    void ValidateGlobalGifRecordSettings() const;

    /// It also saves the record.
    void SetDefaultSettingsToGlobal() const;
    static void SetDefaultSaveDirectory();
    static std::string GenerateDefaultSaveDirectory();

    /// Creates the folder if need be.
    static bool IsDirectoryWritable(const std::string& dirPath, bool throwIfFails = false);

    bool ValidateResolutionIndex(int index) const;
    bool ValidateRecordTime(int time) const { return time >= MinRecordTime && time <= MaxRecordTime; }
    bool ValidateFPS(int fps) const { return fps >= MinFPS && fps <= MaxFPS; }
    bool ValidateCompressionQuality(int quality) const;
    static bool ValidateSaveDirectory(const std::string& dirPath) { return IsDirectoryWritable(dirPath); }

private:
    void awake() override;
    void update() override;
    std::string statusText() const;
    void countExports(int change);
    void exportSucceeded(int id, const std::string& path);
    void exportFailed(int id, const std::string& reason);

    int exportsRunning_ = 0;
    float progress_ = 0;  ///< Percent.
};

}  // namespace tq
