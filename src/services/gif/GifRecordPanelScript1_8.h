/*
 * Backs a settings screen whose step buttons nudge four sliders and whose other buttons pick the
 * recording mode or toggle options. The four step methods differ only in the slider they pass on,
 * so a change to how one step behaves belongs in the shared static `step`.
 */
#pragma once

#include "core/settings/Options.h"
#include "services/gif/GifPanel.h"

namespace tq {

/// The GIF recorder screen, which the pause menu opens.
class GifRecordPanelScript1_8 : public GifPanel {
public:
    Ref<Button> RecordModeContinuousButton, RecordModeNonContinuousButton;
    Ref<Button> AutomaticallyExportButton, ShowRecordStatusButton;
    Ref<Button> ResolutionDecrementStepButton, ResolutionIncrementStepButton, RecordTimeDecrementStepButton,
        RecordTimeIncrementStepButton, FPSDecrementStepButton, FPSIncrementStepButton,
        CompressionQualityDecrementStepButton, CompressionQualityIncrementStepButton;

    void SetRecordMode(GifRecordMode mode);
    void OnAutomaticallyExportButtonTouched();
    void OnShowStatusUIOverlayButtonTouched();

    // The sliders are inherited, and each is dereferenced without a test, so they must be assigned
    // before any of these four methods runs.
    void ResolutionChangeStep(bool decrease) { step(*ResolutionSlider, decrease); }
    void RecordTimeChangeStep(bool decrease) { step(*RecordTimeSlider, decrease); }
    void FPSChangeStep(bool decrease) { step(*FPSSlider, decrease); }
    void CompressionQualityChangeStep(bool decrease) { step(*CompressionQualitySlider, decrease); }

    void fields(Fields& f) override;

private:
    void connectChoices() override;
    void showChoices() override;
    std::string caption(std::string_view text) const override;
    static void step(Slider& slider, bool decrease);
};

}  // namespace tq
