#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace tq {

class Button;
class Camera;
class GifRecordScript;
class Global;
class InputField;
class Slider;
class Text;

/// What both layouts of the GIF recorder screen share. A change goes into the record at once, and is saved when the
/// panel is destroyed. Recording and export go on without it.
class GifPanel : public Component {
public:
    /// Given by whoever makes the panel, before it starts.
    Ref<Camera> cam;
    Ref<GifRecordScript> gifRecordScript;

    Ref<Text> GifRecordText, RecordModeText, ExportPathText, LastSavedGifText;
    Ref<Text> ResolutionText, RecordTimeText, FPSText, CompressionQualityText;
    Ref<Slider> ResolutionSlider, RecordTimeSlider, FPSSlider, CompressionQualitySlider;
    Ref<InputField> ExportPathInputField;
    Ref<Button> RecordModeHintButton, ResetToDefaultSettingsButton, ExportGifButton, RecordGifButton, CancelButton,
        OpenLastGifButton;

    void OnResolutionSliderValueChanged();
    void OnRecordTimeSliderValueChanged();
    void OnFPSSliderValueChanged();
    void OnCompressionQualitySliderValueChanged();
    void OnEndEditInputFieldDirectory(const std::string& input);
    void ResetToDefaultSettingsButtonTouched();
    void RecordButtonTouched();
    void ExportButtonTouched();
    void CancelButtonTouched();
    void OpenButtonTouched();
    static void RecordModeHintButtonTouched();

    void fields(Fields& f) override;

protected:
    /// Connects the controls for the mode and the two switches.
    virtual void connectChoices() = 0;

    /// Gives those their labels, and brings them into line with the record.
    virtual void showChoices() = 0;

    /// A text in this layout's letter case.
    virtual std::string caption(std::string_view text) const = 0;

    /// The record, which then will be saved.
    Global& changeRecord();
    void setShowsStatus(bool shows);

private:
    struct Number {
        Ref<Slider> slider;
        int Global::*setting;
        int least, most;
    };

    void start() final;
    void update() final;
    void onDestroy() final;

    std::array<Number, 4> numbers() const;
    void storeValue(const Slider& slider, int Global::*setting);
    void showSettings();
    void showValues();
    void showLastExport();
    void showActions();

    float lastAspect_ = 0;
    bool requiredGlobalSave_ = false;
};

}  // namespace tq
