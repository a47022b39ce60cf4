/*
 * Runs the inspector's folding, its colour and move mode buttons, and its switch from the next
 * generator's settings to those of a chosen one. awake connects the buttons and sliders; onEnable
 * refreshes captions and styles and folds the panel; start then applies the setting for the first
 * showing. The edit mode, the chosen colour and the chosen generator are held by objectsPanelUI,
 * and they decide which buttons look chosen and whether a press also alters a generator in the
 * level.
 */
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
    FIELDS(f, objectsPanelUI, enableCollapsing, initCollapsed, CollapsibleElements,
           RandomizeInitialProgressToggleContainer, MoveForceRow, MoveSpeedRow);
    FIELDS(f, RocketGeneratorButton, RandomizeInitialProgressToggleButton, MoveModeSpeedButton, MoveModeForceButton,
           RocketGeneratorTypeButtons, RocketGeneratorTypeHintButtons);
    FIELDS(f, GenerationTimeSlider, InitialProgressSlider, OverallRocketLimitSlider, MoveForceSlider, MoveSpeedSlider,
           RotationSpeedSlider, ActivationDistanceSlider);
    FIELDS(f, GenerationTimeText, InitialProgressText, OverallRocketLimitText, MoveModeText, MoverForceText,
           MoverSpeedText, RotationSpeedText, ActivationDistanceText);
}

void RocketGeneratorPanelUIScript::awake() {
    onPress(*this, *RocketGeneratorButton, [this] {
        // Folding comes before the mode switch. SetRocketGeneratorButton folds a panel that is
        // still open when the mode is off, and after this order it finds the panel folded and
        // flips nothing.
        CollapseButtonChanged();
        RocketGeneratorButtonTouched();
    });
    // Both lists need a button for each colour. at() throws here if one is too short, and the
    // later loops over the type buttons index without a check.
    for (int i = 0; i < generatorColorCount; ++i) {
        const auto color = RocketGeneratorType(i);
        onPress(*this, *RocketGeneratorTypeButtons.at(i), [this, color] { RocketGeneratorTypeButtonTouched(color); });
        onPress(*this, *RocketGeneratorTypeHintButtons.at(i), [color] { RocketGeneratorTypeHintButtonTouched(color); });
    }
    onPress(*this, *RandomizeInitialProgressToggleButton, [this] { RandomizeInitialProgressToggleButtonTouched(); });
    onPress(*this, *MoveModeSpeedButton, [this] { MoveModeButtonTouched(MoveMode::Speed); });
    onPress(*this, *MoveModeForceButton, [this] { MoveModeButtonTouched(MoveMode::Force); });
    connectSliders();
}

void RocketGeneratorPanelUIScript::onEnable() {
    SetRocketTypeButtonsStrings();
    SetRocketTypeButtonsStyle();
    SetMoveModeButtonsStrings();
    showMoveMode();
    SetSliders();
    SetRandomizeInitialProgressToggle();
    setCaption(*RandomizeInitialProgressToggleButton, L::randomize);
    MoveModeText->setText(firstLetterToUpper(L::moveMode));
    setCollapsed(true);
}

void RocketGeneratorPanelUIScript::start() {
    // Runs after the first onEnable, which has folded the panel, and so can open it again. With
    // folding disabled, collapsed_ becomes false and the elements are not touched.
    setCollapsed(enableCollapsing && initCollapsed);
}

void RocketGeneratorPanelUIScript::setCollapsed(bool collapsed) {
    // The state is recorded even when folding is disabled; only the elements are then left alone.
    collapsed_ = collapsed;
    if (enableCollapsing)
        CollapsePanel();
}

void RocketGeneratorPanelUIScript::CollapsePanel() const {
    setAllShown(CollapsibleElements, !collapsed_);
}

void RocketGeneratorPanelUIScript::CollapseButtonChanged() {
    setCollapsed(!collapsed_);
}

void RocketGeneratorPanelUIScript::DisableUI() {
    // Goes round setCollapsed on purpose of effect: the elements are hidden even if
    // enableCollapsing is false.
    collapsed_ = true;
    CollapsePanel();
}

void RocketGeneratorPanelUIScript::EnableUIForEditingChosenRocketGenerator() {
    // The elements are opened before the generator is looked up, so they show even when none is
    // chosen.
    collapsed_ = false;
    CollapsePanel();
    const LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator();
    if (!generator)
        return;
    RandomizeInitialProgressToggleContainer->setActive(false);
    // Has to precede showMoveMode, which reads the moveMode copied here.
    showSettings(*generator);
    showMoveMode();
    // The type's number is cast to a colour below, which has a meaning only for rocket generators,
    // so another type is reported first.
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
    // This can fold the panel but never open it: the flip is reached only while the panel is open
    // and another mode is on.
    if (!RocketGeneratorButton->chosen && !collapsed_)
        CollapseButtonChanged();
}

void RocketGeneratorPanelUIScript::RocketGeneratorTypeButtonTouched(RocketGeneratorType type) const {
    const LevelEditorObjectType objectType = ObjectsPanelUI::objectTypeOf(type);
    objectsPanelUI->chosenRocketGeneratorType = type;
    SetRocketTypeButtonsStyle();
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator()) {
        VoxelMap& map = *objectsPanelUI->map;
        // The generator stays the same while its game object is replaced. The new type is set
        // before the old object is destroyed and another is instantiated, and the new object is
        // then put in its place on the map.
        generator->objectType = objectType;
        generator->DestroyGameObject();
        generator->InstantiateGameObject(map.editorObjectPrefabsDictionary, map.object(), map, map.screenType,
                                         {map.TileSize, map.TileSize, 1});
        generator->SetWorldPosition(map, map.mapWidth, map.mapHeight);
    }
}

void RocketGeneratorPanelUIScript::RocketGeneratorTypeHintButtonTouched(RocketGeneratorType type) {
    const std::array hints{L::redRocketHint, L::blueRocketHint, L::grayRocketHint, L::blackRocketHint};
    // The object type's number picks the hint, so the array must keep the order of those types;
    // the index is not checked.
    showHint(hints[static_cast<std::size_t>(ObjectsPanelUI::objectTypeOf(type))]);
}

void RocketGeneratorPanelUIScript::SetRocketTypeButtonsStrings() const {
    const std::array colorNames{L::red, L::blue, L::gray, L::black};
    // Here the button's index picks the name, so the names must follow the order of
    // RocketGeneratorType.
    for (int i = 0; i < generatorColorCount; ++i)
        setCaption(*RocketGeneratorTypeButtons[i], colorNames[i]);
}

void RocketGeneratorPanelUIScript::SetRocketTypeButtonsStyle() const {
    for (int i = 0; i < generatorColorCount; ++i)
        RocketGeneratorTypeButtons[i]->chosen = RocketGeneratorType(i) == objectsPanelUI->chosenRocketGeneratorType;
}

void RocketGeneratorPanelUIScript::MoveModeButtonTouched(MoveMode mode) {
    // The panel keeps the mode even when no generator is chosen, as a setting for the next one to
    // be added.
    moveMode = mode;
    showMoveMode();
    if (LevelEditorRocketGenerator* generator = objectsPanelUI->chosenGenerator())
        generator->moveMode = mode;
}

void RocketGeneratorPanelUIScript::MoveModeDropdownValueChangedHandler(const Dropdown& target) {
    // The option's index is taken as the mode's number, so the dropdown's options must follow the
    // order of MoveMode.
    moveMode = MoveMode(target.value());
    showMoveMode();
}

void RocketGeneratorPanelUIScript::showMoveMode() const {
    SetMoveModeButtonsStyle();
    SetMoveSpeedForceComponents();
}

void RocketGeneratorPanelUIScript::SetMoveModeButtonsStrings() const {
    setCaption(*MoveModeSpeedButton, L::speed);
    setCaption(*MoveModeForceButton, L::force);
}

// A file may hold a third mode, for which there is no button.
void RocketGeneratorPanelUIScript::SetMoveModeButtonsStyle() const {
    MoveModeSpeedButton->chosen = moveMode == MoveMode::Speed;
    MoveModeForceButton->chosen = moveMode == MoveMode::Force;
}

void RocketGeneratorPanelUIScript::SetMoveSpeedForceComponents() const {
    // Each row has its own test, so a third mode hides both.
    MoveSpeedRow->setActive(moveMode == MoveMode::Speed);
    MoveForceRow->setActive(moveMode == MoveMode::Force);
}

void RocketGeneratorPanelUIScript::RandomizeInitialProgressToggleButtonTouched() {
    randomizeInitialProgress = !randomizeInitialProgress;
    SetRandomizeInitialProgressToggle();
}

void RocketGeneratorPanelUIScript::SetRandomizeInitialProgressToggle() const {
    RandomizeInitialProgressToggleButton->chosen = randomizeInitialProgress;
}

}  // namespace tq
