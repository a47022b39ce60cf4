#pragma once

#include "editor/panels/create/GenerationOptions.h"

namespace tq {

/// The options panel of a new level, with two buttons for the screen that a procedural level opens in.
class GeneratedMapSizePanelUI1_8v final : public GenerationOptions {
public:
    Ref<Text> TitleText;
    Ref<Button> PlayModeAfterGenerationButton, EditModeAfterGenerationButton;

    void ModeAfterGenerationButtonTouched(ModeAfterGeneration mode);
    void SetModeAfterGenerationButtonStyles() const;

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;
};

}  // namespace tq
