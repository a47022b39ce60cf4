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

void RocketGeneratorPanelUIScript::moveSlidersTo(const RocketGeneratorSettings& settings) const {
    GenerationTimeSlider->setValue(GenerationTimeSliderValueFromValue(settings.generationTime));
    InitialProgressSlider->setValue(settings.initialProgress);
    OverallRocketLimitSlider->setValue(float(settings.overallRocketLimit));
    MoveForceSlider->setValue(settings.moveForce);
    MoveSpeedSlider->setValue(settings.moveSpeed);
    RotationSpeedSlider->setValue(settings.rotationSpeed);
    ActivationDistanceSlider->setValue(settings.activationDistance);
}

void RocketGeneratorPanelUIScript::showValues() const {
    using culture::fixed;
    showValue(*GenerationTimeText, L::generationTime, fixed(generationTime, 1) + L::secondShort);
    showValue(*InitialProgressText, L::initialProgress, fmt::format("{}%", roundToInt(initialProgress * 100)));
    showValue(*OverallRocketLimitText, L::overallRocketLimit,
              IsOverallRocketLimitMaxed() ? "∞" : std::to_string(overallRocketLimit));
    showValue(*MoverForceText, L::moveForce, fixed(moveForce, 0));
    showValue(*MoverSpeedText, L::moveSpeed, fixed(moveSpeed, 1));
    showValue(*RotationSpeedText, L::rotationSpeed, fixed(rotationSpeed, 1));
    showValue(*ActivationDistanceText, L::activationDistance,
              IsActivationDistanceMaxed() ? "∞" : fixed(activationDistance, 1));
}

float RocketGeneratorPanelUIScript::GenerationTimeFromSliderNormalized01() const {
    return std::lerp(generationTimeLimits.x, generationTimeLimits.y,
                     GenerationSliderCurve.evaluate(GenerationTimeSlider->value()));
}

float RocketGeneratorPanelUIScript::GenerationTimeSliderValueFromValue(float value) const {
    return generationSliderCurveReversed_.evaluate(inverseLerp(generationTimeLimits.x, generationTimeLimits.y, value));
}

void RocketGeneratorPanelUIScript::change(float RocketGeneratorSettings::*setting, float value) {
    this->*setting = value;
    showValues();
    if (RocketGeneratorSettings* generator = objectsPanelUI->chosenGenerator())
        generator->*setting = value;
}

void RocketGeneratorPanelUIScript::GenerationTimeSliderOnValueChange() {
    change(&Inspector::generationTime, roundedToTenths(GenerationTimeFromSliderNormalized01()));
}

void RocketGeneratorPanelUIScript::InitialProgressSliderOnValueChange() {
    change(&Inspector::initialProgress, InitialProgressSlider->value());
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator())
        generator->SetInitialProgress(initialProgress);
}

void RocketGeneratorPanelUIScript::OverallRocketLimitSliderOnValueChange() {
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
        if (IsActivationDistanceMaxed())
            generator->activationDistance = unlimited;
        objectsPanelUI->VisualizeRocketGeneratorActivationDistance(*generator);
    }
}

}  // namespace tq
