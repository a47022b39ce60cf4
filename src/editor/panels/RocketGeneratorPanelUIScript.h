#pragma once

#include "editor/objects/LevelEditorRocketGenerator.h"
#include "editor/tools/ObjectsPanelUI.h"
#include "platform/animation/Curve.h"

namespace tq {

class Dropdown;
class Slider;

/// The inspector of rocket generators. Its settings are those of the next generator to be added; while one is chosen
/// it shows that one's, and writes every change into it. At the top of its range, a limit or distance is unlimited.
class RocketGeneratorPanelUIScript : public Component, public RocketGeneratorSettings {
public:
    using RocketGeneratorType = ObjectsPanelUI::RocketGeneratorType;

    bool enableCollapsing = false;
    bool initCollapsed = true;              ///< For the first showing; every later one begins collapsed.
    bool randomizeInitialProgress = false;  ///< For generators that are added.
    Vec2 generationTimeLimits, moveForceLimits, moveSpeedLimits, rotationSpeedLimits, activationDistanceLimits;
    IVec2 overallRocketLimitLimits;
    Curve
        GenerationSliderCurve;  ///< From the slider to the share of the generation time's range; it rises from 0 to 1.

    Ref<ObjectsPanelUI> objectsPanelUI;
    std::vector<Ref<SceneObject>> CollapsibleElements;
    Ref<SceneObject> RandomizeInitialProgressToggleContainer, MoveForceRow, MoveSpeedRow;
    Ref<Button> RocketGeneratorButton, RandomizeInitialProgressToggleButton, MoveModeSpeedButton, MoveModeForceButton;
    std::vector<Ref<Button>> RocketGeneratorTypeButtons, RocketGeneratorTypeHintButtons;  ///< One for each colour.
    Ref<Slider> GenerationTimeSlider, InitialProgressSlider, OverallRocketLimitSlider, MoveForceSlider, MoveSpeedSlider,
        RotationSpeedSlider, ActivationDistanceSlider;
    Ref<Text> GenerationTimeText, InitialProgressText, OverallRocketLimitText, MoveModeText, MoverForceText,
        MoverSpeedText, RotationSpeedText, ActivationDistanceText;

    void fields(Fields& f) override;

    bool IsActivationDistanceMaxed() const { return activationDistance >= activationDistanceLimits.y; }
    bool IsOverallRocketLimitMaxed() const { return overallRocketLimit >= overallRocketLimitLimits.y; }

    // Opening and closing, and the buttons: RocketGeneratorPanelUIScript.cpp

    /// Only what the player then changes is written into the generator.
    void EnableUIForEditingChosenRocketGenerator();
    void DisableUI();
    void CollapseButtonChanged();
    void SetRocketGeneratorButton();
    void RocketGeneratorButtonTouched() const;
    void RocketGeneratorTypeButtonTouched(RocketGeneratorType type) const;
    static void RocketGeneratorTypeHintButtonTouched(RocketGeneratorType type);
    void MoveModeButtonTouched(FollowRocketScript::MoveMode mode);
    void MoveModeDropdownValueChangedHandler(const Dropdown& target);
    void RandomizeInitialProgressToggleButtonTouched();

    void CollapsePanel() const;
    void SetRocketTypeButtonsStrings() const;
    void SetRocketTypeButtonsStyle() const;
    void SetMoveModeButtonsStrings() const;
    void SetMoveModeButtonsStyle() const;
    void SetMoveSpeedForceComponents() const;
    void SetRandomizeInitialProgressToggle() const;

    // The sliders: RocketGeneratorPanelSliders.cpp

    void SetSliders();
    float GenerationTimeFromSliderNormalized01() const;
    float GenerationTimeSliderValueFromValue(float value) const;
    void GenerationTimeSliderOnValueChange();
    void InitialProgressSliderOnValueChange();
    void OverallRocketLimitSliderOnValueChange();
    void MoveForceSliderOnValueChange();
    void MoveSpeedSliderOnValueChange();
    void RotationSpeedSliderOnValueChange();
    void ActivationDistanceSliderOnValueChange();

    void SetGenerationTimeText() const;
    void SetInitialProgressText() const;
    void SetOverallRocketLimitText() const;
    void SetMoveForceText() const;
    void SetMoveSpeedText() const;
    void SetRotationSpeedText() const;
    void SetActivationDistanceText() const;

private:
    void awake() override;
    void onEnable() override;

    void start() override;
    void setCollapsed(bool collapsed);
    void showMoveMode() const;

    void connectSliders();
    void showValues() const;
    /// Takes these settings as they are: a slider shows a value beyond its range at its end, and writes nothing back.
    void showSettings(const RocketGeneratorSettings& settings);
    void change(float RocketGeneratorSettings::*setting, float value);

    Curve generationSliderCurveReversed_;
    bool collapsed_ = true;
};

}  // namespace tq
