#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// Render resolution, antialiasing, full screen and vertical sync.
class GraphicsPanelScript : public SettingsSection {
public:
    Ref<Text> GraphicsText, ResolutionText, ResolutionSliderText, resolutionValueText, AntialiasingText,
        AntialiasingValueText, FullscreenText, VsyncText;
    Ref<SceneObject> ResolutionPanel, FullscreenPanel, VsyncPanel;
    Ref<Slider> ResolutionSlider;
    Ref<Button> ResolutionDecreaseButton, ResolutionIncreaseButton, AntialiasingDecreaseButton,
        AntialiasingIncreaseButton, FullscreenButton, VsyncButton;

    /// Stores and applies a percentage, kept within 50..100.
    static void changeResolution(int percent);

    /// `resolution` is the slider's value, in steps of 5 %.
    void setResolution(float resolution);
    void DecreaseResolutionStep();
    void IncreaseResolutionStep();

    /// Gives the display 0, 2, 4 or 8 samples, and leaves the record alone. False when nothing changed.
    static bool applyAntialiasing(int value);

    /// The same, and stores a change.
    static void SetAntialiasing(int value);
    /// What the renderer draws when `wanted` samples are asked for.
    static std::string antialiasingCaption(int wanted);
    void ChangeAntialiasingStep(bool increase);

    /// Applies the record's flag on a desktop.
    static void SetFullscreen();
    void FullscreenButtonTouched();
    void VsyncButtonTouched();

    void SetEnabledResolutionPanel(bool enabled) { setShown({ResolutionPanel}, enabled); }
    void SetEnabledFullscreenPanel(bool enabled) { setShown({FullscreenPanel}, enabled); }
    void SetEnabledVsyncPanel(bool enabled) { setShown({VsyncPanel}, enabled); }

    void SetStrings() override;
    void showRecord() override;
    void fields(Fields& f) override;

private:
    void Init() override;
    void update() override;
    void stepResolution(int steps);

    void setResolutionSlider() const;
    void setResolutionSliderText() const;
    void SetResolutionValueText() const;
    void setAntialiasingValueText() const;
    void SetFullscreenButtonChosenStyle() const;
    void SetVsyncButtonChosenStyle() const;
};

}  // namespace tq
