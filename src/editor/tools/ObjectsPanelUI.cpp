/*
 * Drives the object tools from one state, objectsEditMode. setMode is the way to change it here:
 * it stores the mode, updates the highlights and drops the selection. Brush and object tools
 * exclude each other from both sides, as toggleMode switches the brush off and update falls back
 * to Default while the brush is on. SetEnabledElementsForObjectsEditMode derives what is visible
 * from the mode and the chosen object.
 */
#include "editor/tools/ObjectsPanelUI.h"

#include "editor/panels/PanelWidgets.h"
#include "editor/panels/RocketGeneratorPanelUIScript.h"
#include "editor/tools/EditingMapPanelUI.h"
#include "platform/base/EnumNames.h"
#include "platform/render/Camera.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

using enum ObjectsPanelUI::ObjectsEditMode;

REGISTER_COMPONENT(ObjectsPanelUI);

void ObjectsPanelUI::fields(Fields& f) {
    FIELDS(f, map, cam, editingMapPanelUI, rocketGeneratorPanelUIScript, CollapsibleNonObjectPanelStuffWhenAddding);
    FIELDS(f, MoveButton, SelectRegionButton, StartPositionButton, LandingPositionButton, RocketGeneratorButton,
           ObjectsText);
}

void ObjectsPanelUI::awake() {
    // Toggling Default always ends in Default, so this button leaves any tool, switches the brush
    // off and clears the selection.
    onPress(*this, *MoveButton, [this] { toggleMode(Default); });
    onPress(*this, *StartPositionButton, [this] { StartButtonTouched(); });
    onPress(*this, *LandingPositionButton, [this] { LandingButtonTouched(); });
    onPress(*this, *SelectRegionButton, [this] { SelectRegionButtonTouched(); });
    onPress(*this, *map->CloneObjectButton, [this] { CloneObjectButtonTouched(); });
    onPress(*this, *map->RemoveObjectButton, [this] { RemoveObjectButtonTouched(); });
}

void ObjectsPanelUI::onEnable() {
    setLabel(*MoveButton, L::move + "/" + firstLetterToUpper(L::edit));
    setLabel(*StartPositionButton, L::startPosition);
    setLabel(*LandingPositionButton, L::landingPosition);
    setLabel(*RocketGeneratorButton, L::rocketGenerator);
    setLabel(*map->RemoveObjectButton, L::remove);
    setLabel(*map->CloneObjectButton, L::clone);
    setMode(Default);
}

void ObjectsPanelUI::onDisable() {
    // The stroke ends while the mode and selection it worked with are still in place; setMode then
    // resets both.
    endStroke();
    setMode(Default);
}

void ObjectsPanelUI::update() {
    dropStaleSelection();
    const bool painting = editingMapPanelUI->EnabledEditing();
    // The test keeps setMode from running in every frame in which the brush is on.
    if (painting && (hasSelection_ || objectsEditMode != Default))
        setMode(Default);
    MoveButton->chosen = !painting && objectsEditMode == Default;
    // Comes last, so that the pointer acts under the mode settled for this frame.
    readPointer();
}

void ObjectsPanelUI::toggleMode(ObjectsEditMode mode) {
    // EditingToggleChanged flips the brush, so without this test it would turn an idle brush on.
    if (editingMapPanelUI->EnabledEditing())
        editingMapPanelUI->EditingToggleChanged();
    setMode(objectsEditMode == mode ? Default : mode);
}

void ObjectsPanelUI::setMode(ObjectsEditMode mode) {
    // Stored first, because SetButtonsChosen reads it.
    objectsEditMode = mode;
    SetButtonsChosen();
    deselect();
}

void ObjectsPanelUI::SetButtonsChosen() const {
    StartPositionButton->chosen = objectsEditMode == AddStartPosition;
    LandingPositionButton->chosen = objectsEditMode == AddLandingPosition;
    SelectRegionButton->chosen = objectsEditMode == SelectRegion;
    rocketGeneratorPanelUIScript->SetRocketGeneratorButton();
}

// Three cases: adding, an object chosen, or idle. AddStartPosition leaves only the start button of
// the three placing buttons, a chosen object outside the adding modes hides all three, and
// SelectRegion with nothing chosen counts as idle and shows them.
void ObjectsPanelUI::SetEnabledElementsForObjectsEditMode() const {
    const bool adding = objectsEditMode != Default && objectsEditMode != SelectRegion;
    const bool idle = !adding && !chosenForEditLevelEditorObject;
    setAllShown(CollapsibleNonObjectPanelStuffWhenAddding, idle);
    MoveButton->object().setActive(!chosenGenerator());
    StartPositionButton->object().setActive(idle || objectsEditMode == AddStartPosition);
    LandingPositionButton->object().setActive(idle || objectsEditMode == AddLandingPosition);
    RocketGeneratorButton->object().setActive(idle || objectsEditMode == AddRocketGenerator);
    ObjectsText->setText(idle ? firstLetterToUpper(L::objects) : toUpper(adding ? L::add : L::properties));

    // While adding with no generator chosen, neither call is made and the generator panel stays as
    // it is.
    if (chosenGenerator())
        rocketGeneratorPanelUIScript->EnableUIForEditingChosenRocketGenerator();
    else if (!adding)
        rocketGeneratorPanelUIScript->DisableUI();
}

// The cast carries the number over unchanged, so both enums must give the same number to matching
// entries. A value without a name is refused before it.
LevelEditorObjectType ObjectsPanelUI::objectTypeOf(RocketGeneratorType color) {
    if (!isNamedValue(color))
        fail("chosenRocketGeneratorType: {}", enumName(color));
    return static_cast<LevelEditorObjectType>(color);
}

}  // namespace tq
