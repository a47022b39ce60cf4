/*
 * Carries values between the sliders, the panel's own settings and the chosen generator. A
 * slider's move reaches its handler, which stores the value in the panel, rewrites the captions
 * and, while a generator is chosen, copies the value into it. In the other direction, SetSliders
 * and showSettings put stored settings on the sliders without running those handlers. Generation
 * time alone passes through a curve, and SetSliders has to fill the inverse of that curve before a
 * time can be turned into a slider position.
 */
#include "core/helpers/CurveExtension.h"
#include "editor/panels/PanelWidgets.h"
#include "editor/panels/RocketGeneratorPanelUIScript.h"

namespace tq {
namespace {

using Inspector = RocketGeneratorPanelUIScript;

constexpr int reversedCurveSteps = 100;

}  // namespace

void RocketGeneratorPanelUIScript::connectSliders() {
    onSlide(*GenerationTimeSlider, *this, &Inspector::GenerationTimeSliderOnValueChange);
    onSlide(*InitialProgressSlider, *this, &Inspector::InitialProgressSliderOnValueChange);
    onSlide(*OverallRocketLimitSlider, *this, &Inspector::OverallRocketLimitSliderOnValueChange);
    onSlide(*MoveForceSlider, *this, &Inspector::MoveForceSliderOnValueChange);
    onSlide(*MoveSpeedSlider, *this, &Inspector::MoveSpeedSliderOnValueChange);
    onSlide(*RotationSpeedSlider, *this, &Inspector::RotationSpeedSliderOnValueChange);
    onSlide(*ActivationDistanceSlider, *this, &Inspector::ActivationDistanceSliderOnValueChange);
}

void RocketGeneratorPanelUIScript::SetSliders() {
    // The inverse has to be sampled first: the next statement reads it to place the generation
    // time slider.
    CurveExtension::FillNormalizedInverseCurve(generationSliderCurveReversed_, GenerationSliderCurve,
                                               reversedCurveSteps);
    setUpSlider(*GenerationTimeSlider, {0, 1}, GenerationTimeSliderValueFromValue(generationTime));
    setUpSlider(*InitialProgressSlider, {0, 1}, initialProgress);
    setUpSlider(*OverallRocketLimitSlider, overallRocketLimitLimits, float(overallRocketLimit));
    setUpSlider(*MoveForceSlider, moveForceLimits, moveForce);
    setUpSlider(*MoveSpeedSlider, moveSpeedLimits, moveSpeed);
    setUpSlider(*RotationSpeedSlider, rotationSpeedLimits, rotationSpeed);
    setUpSlider(*ActivationDistanceSlider, activationDistanceLimits, activationDistance);
    showValues();
}

void RocketGeneratorPanelUIScript::showSettings(const RocketGeneratorSettings& settings) {
    // The qualified call copies the settings part alone, so the panel's limits, references and
    // randomizeInitialProgress stay. It comes first because the lines below read the copied
    // members.
    RocketGeneratorSettings::operator=(settings);
    GenerationTimeSlider->setValueWithoutNotify(GenerationTimeSliderValueFromValue(generationTime));
    InitialProgressSlider->setValueWithoutNotify(initialProgress);
    OverallRocketLimitSlider->setValueWithoutNotify(float(overallRocketLimit));
    MoveForceSlider->setValueWithoutNotify(moveForce);
    MoveSpeedSlider->setValueWithoutNotify(moveSpeed);
    RotationSpeedSlider->setValueWithoutNotify(rotationSpeed);
    ActivationDistanceSlider->setValueWithoutNotify(activationDistance);
    showValues();
}

void RocketGeneratorPanelUIScript::showValues() const {
    SetGenerationTimeText();
    SetInitialProgressText();
    SetOverallRocketLimitText();
    SetMoveForceText();
    SetMoveSpeedText();
    SetRotationSpeedText();
    SetActivationDistanceText();
}

void RocketGeneratorPanelUIScript::SetGenerationTimeText() const {
    showValue(*GenerationTimeText, L::generationTime, L::format(L::inSeconds, culture::fixed(generationTime, 1)));
}

void RocketGeneratorPanelUIScript::SetInitialProgressText() const {
    // The progress is a share of one: 0.25 is shown as 25 percent.
    showValue(*InitialProgressText, L::initialProgress, culture::percent(roundToInt(initialProgress * 100)));
}

void RocketGeneratorPanelUIScript::SetOverallRocketLimitText() const {
    showValue(*OverallRocketLimitText, L::overallRocketLimit,
              IsOverallRocketLimitMaxed() ? "∞" : std::to_string(overallRocketLimit));
}

void RocketGeneratorPanelUIScript::SetMoveForceText() const {
    showValue(*MoverForceText, L::moveForce, culture::fixed(moveForce, 0));
}

void RocketGeneratorPanelUIScript::SetMoveSpeedText() const {
    showValue(*MoverSpeedText, L::moveSpeed, culture::fixed(moveSpeed, 1));
}

void RocketGeneratorPanelUIScript::SetRotationSpeedText() const {
    showValue(*RotationSpeedText, L::rotationSpeed, culture::fixed(rotationSpeed, 1));
}

void RocketGeneratorPanelUIScript::SetActivationDistanceText() const {
    showValue(*ActivationDistanceText, L::activationDistance,
              IsActivationDistanceMaxed() ? "∞" : culture::fixed(activationDistance, 1));
}

float RocketGeneratorPanelUIScript::GenerationTimeFromSliderNormalized01() const {
    // The curve bends the slider's position into a share of the range. With limits of 1 and 11 and
    // a curve result of 0.25, the time is 1 + 10 * 0.25 = 3.5.
    return std::lerp(generationTimeLimits.x, generationTimeLimits.y,
                     GenerationSliderCurve.evaluate(GenerationTimeSlider->value()));
}

float RocketGeneratorPanelUIScript::GenerationTimeSliderValueFromValue(float value) const {
    // The way back: within limits of 1 and 11, a time of 3.5 is the share 0.25, which the inverse
    // curve turns into a slider position.
    return generationSliderCurveReversed_.evaluate(inverseLerp(generationTimeLimits.x, generationTimeLimits.y, value));
}

void RocketGeneratorPanelUIScript::change(float RocketGeneratorSettings::*setting, float value) {
    // The member pointer names the same field in the panel and in the generator. The panel's copy
    // is written first, because showValues reads it.
    this->*setting = value;
    showValues();
    if (RocketGeneratorSettings* generator = objectsPanelUI->chosenGenerator())
        generator->*setting = value;
}

void RocketGeneratorPanelUIScript::GenerationTimeSliderOnValueChange() {
    // Rounded to the one decimal that the caption shows, so 3.47 is stored as 3.5.
    change(&Inspector::generationTime, roundedToTenths(GenerationTimeFromSliderNormalized01()));
}

void RocketGeneratorPanelUIScript::InitialProgressSliderOnValueChange() {
    change(&Inspector::initialProgress, InitialProgressSlider->value());
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator())
        generator->SetInitialProgress(initialProgress);
}

void RocketGeneratorPanelUIScript::OverallRocketLimitSliderOnValueChange() {
    // This does not go through change, which takes float members only. At the top of the range the
    // two copies differ: with a top of 20 the panel keeps 20 and shows the infinity sign, while
    // the generator gets unlimited.
    overallRocketLimit = roundToInt(OverallRocketLimitSlider->value());
    showValues();
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator())
        generator->overallRocketLimit = IsOverallRocketLimitMaxed() ? unlimited : overallRocketLimit;
}

void RocketGeneratorPanelUIScript::MoveForceSliderOnValueChange() {
    change(&Inspector::moveForce, MoveForceSlider->value());
}

void RocketGeneratorPanelUIScript::MoveSpeedSliderOnValueChange() {
    change(&Inspector::moveSpeed, MoveSpeedSlider->value());
}

void RocketGeneratorPanelUIScript::RotationSpeedSliderOnValueChange() {
    change(&Inspector::rotationSpeed, roundedToTenths(RotationSpeedSlider->value()));
}

void RocketGeneratorPanelUIScript::ActivationDistanceSliderOnValueChange() {
    change(&Inspector::activationDistance, ActivationDistanceSlider->value());
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator()) {
        // By now change has written the plain slider value into the generator, so the top of the
        // range has to be replaced here. The distance is drawn last, from the generator's final
        // value.
        if (IsActivationDistanceMaxed())
            generator->activationDistance = unlimited;
        objectsPanelUI->VisualizeRocketGeneratorActivationDistance(*generator);
    }
}

}  // namespace tq
