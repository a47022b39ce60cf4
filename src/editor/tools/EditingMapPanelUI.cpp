/*
 * Keeps the terrain brush of the map in line with the panel's buttons and slider. The handlers for
 * fill, shape and diameter write to the map first, and a setter then derives highlights or label
 * from the map. Whether the brush is on is held in collapsed_ instead, and SetEditingToggle copies
 * it to the map.
 */
#include "editor/tools/EditingMapPanelUI.h"

#include "editor/panels/PanelWidgets.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {

REGISTER_COMPONENT(EditingMapPanelUI);

void EditingMapPanelUI::fields(Fields& f) {
    FIELDS(f, map, EditingToggleButton, FilledButton, EmptyButton, SquareButton, CircleButton, BrushDiameterSlider,
           BrushDiameterText, CollapsibleElements, enableCollapsing, initCollapsed);
}

void EditingMapPanelUI::awake() {
    onPress(*this, *EditingToggleButton, [this] { EditingToggleChanged(); });
    onPress(*this, *FilledButton, [this] { FilledEmptyButtonTouched(0); });
    onPress(*this, *EmptyButton, [this] { FilledEmptyButtonTouched(1); });
    onPress(*this, *SquareButton, [this] { CircleSquareButtonTouched(0); });
    onPress(*this, *CircleButton, [this] { CircleSquareButtonTouched(1); });
    onSlide(*BrushDiameterSlider, *this, &EditingMapPanelUI::BrushDiameterSliderOnValueChange);

    // Without enableCollapsing the brush starts switched on, whatever initCollapsed says. The map
    // learns of it in onEnable.
    collapsed_ = enableCollapsing && initCollapsed;
    InitBrushDiameterSlider();
    SetFilledEmptyButton();
    SetCircleSquareButton();
}

void EditingMapPanelUI::onEnable() {
    SetEditingToggle();
    setCaption(*EditingToggleButton, L::editing);
    setCaption(*FilledButton, L::fill);
    setCaption(*EmptyButton, L::empty);
    setCaption(*SquareButton, L::square);
    setCaption(*CircleButton, L::circle);
    SetBrushDiameterText();
}

// Flips the state rather than setting it, so a caller that wants the brush off has to test
// EnabledEditing first, as ObjectsPanelUI does.
void EditingMapPanelUI::EditingToggleChanged() {
    collapsed_ = !collapsed_;
    SetEditingToggle();
}

void EditingMapPanelUI::SetEditingToggle() const {
    EditingToggleButton->chosen = map->EditingEnabled = EnabledEditing();
    if (enableCollapsing)
        CollapsePanel();
}

void EditingMapPanelUI::CollapsePanel() const {
    setAllShown(CollapsibleElements, EnabledEditing());
}

void EditingMapPanelUI::FilledEmptyButtonTouched(int index) {
    map->fillTypeIndex = index;
    SetFilledEmptyButton();
}

// Index 0 is the filled brush and 1 the empty one; with another index neither button is
// highlighted.
void EditingMapPanelUI::SetFilledEmptyButton() const {
    FilledButton->chosen = map->fillTypeIndex == 0;
    EmptyButton->chosen = map->fillTypeIndex == 1;
}

void EditingMapPanelUI::CircleSquareButtonTouched(int index) {
    map->stencilIndex = index;
    SetCircleSquareButton();
}

void EditingMapPanelUI::SetCircleSquareButton() const {
    SquareButton->chosen = map->stencilIndex == 0;
    CircleButton->chosen = map->stencilIndex == 1;
}

void EditingMapPanelUI::InitBrushDiameterSlider() {
    setUpSlider(*BrushDiameterSlider, map->BrushDiameterLimits, float(map->BrushDiameterLimits.x));
    // Called by hand, so that the map and the label take the starting diameter, the least allowed,
    // without waiting for the slider to move.
    BrushDiameterSliderOnValueChange();
}

void EditingMapPanelUI::BrushDiameterSliderOnValueChange() {
    map->BrushDiameter = BrushDiameterSlider->value();
    SetBrushDiameterText();
}

void EditingMapPanelUI::SetBrushDiameterText() const {
    showValue(*BrushDiameterText, toUpper(L::brushDiameter), culture::shortest(map->BrushDiameter));
}

}  // namespace tq
