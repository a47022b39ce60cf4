#include "editor/panels/RocketGeneratorPanelUIScript.h"

#include "editor/panels/PanelWidgets.h"
#include "platform/ui/controls/Dropdown.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

using MoveMode = FollowRocketScript::MoveMode;

constexpr auto addMode = ObjectsPanelUI::ObjectsEditMode::AddRocketGenerator;

}  // namespace

REGISTER_COMPONENT(RocketGeneratorPanelUIScript);

void RocketGeneratorPanelUIScript::fields(Fields& f) {
    FIELDS(f, generationTime, initialProgress, randomizeInitialProgress, overallRocketLimit, moveMode, moveForce,
           moveSpeed, rotationSpeed, activationDistance);
    FIELDS(f, generationTimeLimits, overallRocketLimitLimits, moveForceLimits, moveSpeedLimits, rotationSpeedLimits,
           activationDistanceLimits, GenerationSliderCurve);
    FIELDS(f, objectsPanelUI, enableCollapsing, CollapsibleElements, RandomizeInitialProgressToggleContainer,
           MoveForceRow, MoveSpeedRow);
    FIELDS(f, RocketGeneratorButton, RandomizeInitialProgressToggleButton, MoveModeSpeedButton, MoveModeForceButton,
           RocketGeneratorTypeButtons, RocketGeneratorTypeHintButtons);
    FIELDS(f, GenerationTimeSlider, InitialProgressSlider, OverallRocketLimitSlider, MoveForceSlider, MoveSpeedSlider,
           RotationSpeedSlider, ActivationDistanceSlider);
    FIELDS(f, GenerationTimeText, InitialProgressText, OverallRocketLimitText, MoveModeText, MoverForceText,
           MoverSpeedText, RotationSpeedText, ActivationDistanceText);
}

void RocketGeneratorPanelUIScript::awake() {
    onPress(*RocketGeneratorButton, *this, [this] {
        CollapseButtonChanged();
        RocketGeneratorButtonTouched();
    });
    for (int i = 0; i < generatorColorCount; ++i) {
        const auto color = RocketGeneratorType(i);
        onPress(*RocketGeneratorTypeButtons.at(i), *this, [this, color] { RocketGeneratorTypeButtonTouched(color); });
        onPress(*RocketGeneratorTypeHintButtons.at(i), *this, [color] { RocketGeneratorTypeHintButtonTouched(color); });
    }
    onPress(*RandomizeInitialProgressToggleButton, *this, [this] { RandomizeInitialProgressToggleButtonTouched(); });
    onPress(*MoveModeSpeedButton, *this, [this] { MoveModeButtonTouched(MoveMode::Speed); });
    onPress(*MoveModeForceButton, *this, [this] { MoveModeButtonTouched(MoveMode::Force); });
    connectSliders();
}

void RocketGeneratorPanelUIScript::onEnable() {
    const std::array colorNames{L::red, L::blue, L::gray, L::black};
    for (int i = 0; i < generatorColorCount; ++i)
        setCaption(*RocketGeneratorTypeButtons[i], colorNames[i]);
    setCaption(*MoveModeSpeedButton, L::speed);
    setCaption(*MoveModeForceButton, L::force);
    setCaption(*RandomizeInitialProgressToggleButton, L::randomize);
    MoveModeText->setText(firstLetterToUpper(L::moveMode));

    SetRocketTypeButtonsStyle();
    showMoveMode();
    SetSliders();
    RandomizeInitialProgressToggleButton->chosen = randomizeInitialProgress;
    collapsed_ = true;
    if (enableCollapsing)
        CollapsePanel();
}

void RocketGeneratorPanelUIScript::CollapsePanel() const {
    setAllShown(CollapsibleElements, !collapsed_);
}

void RocketGeneratorPanelUIScript::CollapseButtonChanged() {
    collapsed_ = !collapsed_;
    if (enableCollapsing)
        CollapsePanel();
}

void RocketGeneratorPanelUIScript::DisableUI() {
    collapsed_ = true;
    CollapsePanel();
}

void RocketGeneratorPanelUIScript::EnableUIForEditingChosenRocketGenerator() {
    collapsed_ = false;
    CollapsePanel();
    const LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator();
    if (!generator)
        return;
    RandomizeInitialProgressToggleContainer->setActive(false);
    moveSlidersTo(*generator);
    moveMode = generator->moveMode;
    showMoveMode();
    if (!generator->IsRocketGenerator())
        fail("rocketGenerator.objectType: {}", static_cast<int>(generator->objectType));
    objectsPanelUI->chosenRocketGeneratorType = static_cast<RocketGeneratorType>(generator->objectType);
    SetRocketTypeButtonsStyle();
}

void RocketGeneratorPanelUIScript::RocketGeneratorButtonTouched() const {
    objectsPanelUI->toggleMode(addMode);
}

void RocketGeneratorPanelUIScript::SetRocketGeneratorButton() {
    RocketGeneratorButton->chosen = objectsPanelUI->objectsEditMode == addMode;
    if (!RocketGeneratorButton->chosen && !collapsed_)
        CollapseButtonChanged();
}

void RocketGeneratorPanelUIScript::RocketGeneratorTypeButtonTouched(RocketGeneratorType type) const {
    const LevelEditorObjectType objectType = ObjectsPanelUI::objectTypeOf(type);
    objectsPanelUI->chosenRocketGeneratorType = type;
    SetRocketTypeButtonsStyle();
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator()) {
        VoxelMap& map = *objectsPanelUI->map;
        generator->objectType = objectType;
        generator->DestroyGameObject();
        generator->InstantiateGameObject(map.editorObjectPrefabsDictionary, map.object(), map, map.screenType,
                                         {map.TileSize, map.TileSize, 1});
        generator->SetWorldPosition(map, map.mapWidth, map.mapHeight);
    }
}

void RocketGeneratorPanelUIScript::RocketGeneratorTypeHintButtonTouched(RocketGeneratorType type) {
    const std::array hints{L::redRocketHint, L::blueRocketHint, L::grayRocketHint, L::blackRocketHint};
    showHint(hints[static_cast<std::size_t>(ObjectsPanelUI::objectTypeOf(type))]);
}

void RocketGeneratorPanelUIScript::SetRocketTypeButtonsStyle() const {
    for (int i = 0; i < generatorColorCount; ++i)
        RocketGeneratorTypeButtons[i]->chosen = RocketGeneratorType(i) == objectsPanelUI->chosenRocketGeneratorType;
}

void RocketGeneratorPanelUIScript::MoveModeButtonTouched(MoveMode mode) {
    moveMode = mode;
    showMoveMode();
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator())
        generator->moveMode = mode;
}

void RocketGeneratorPanelUIScript::MoveModeDropdownValueChangedHandler(const Dropdown& target) {
    moveMode = MoveMode(target.value());
    showMoveMode();
}

// A file may hold a third mode, for which there is no button.
void RocketGeneratorPanelUIScript::showMoveMode() const {
    MoveModeSpeedButton->chosen = moveMode == MoveMode::Speed;
    MoveModeForceButton->chosen = moveMode == MoveMode::Force;
    MoveSpeedRow->setActive(MoveModeSpeedButton->chosen);
    MoveForceRow->setActive(MoveModeForceButton->chosen);
}

void RocketGeneratorPanelUIScript::RandomizeInitialProgressToggleButtonTouched() {
    randomizeInitialProgress = !randomizeInitialProgress;
    RandomizeInitialProgressToggleButton->chosen = randomizeInitialProgress;
}

}  // namespace tq
