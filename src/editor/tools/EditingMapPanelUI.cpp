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
    onPress(*EditingToggleButton, *this, [this] { EditingToggleChanged(); });
    onPress(*FilledButton, *this, [this] { FilledEmptyButtonTouched(0); });
    onPress(*EmptyButton, *this, [this] { FilledEmptyButtonTouched(1); });
    onPress(*SquareButton, *this, [this] { CircleSquareButtonTouched(0); });
    onPress(*CircleButton, *this, [this] { CircleSquareButtonTouched(1); });
    onSlide(*BrushDiameterSlider, *this, &EditingMapPanelUI::BrushDiameterSliderOnValueChange);

    collapsed_ = enableCollapsing && initCollapsed;
    InitBrushDiameterSlider();
    FilledEmptyButtonTouched(map->fillTypeIndex);
    CircleSquareButtonTouched(map->stencilIndex);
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

void EditingMapPanelUI::EditingToggleChanged() {
    collapsed_ = !collapsed_;
    SetEditingToggle();
}

void EditingMapPanelUI::SetEditingToggle() const {
    EditingToggleButton->chosen = map->EditingEnabled = EnabledEditing();
    if (enableCollapsing)
        setAllShown(CollapsibleElements, EnabledEditing());
}

void EditingMapPanelUI::FilledEmptyButtonTouched(int index) {
    map->fillTypeIndex = index;
    FilledButton->chosen = index == 0;
    EmptyButton->chosen = index == 1;
}

void EditingMapPanelUI::CircleSquareButtonTouched(int index) {
    map->stencilIndex = index;
    SquareButton->chosen = index == 0;
    CircleButton->chosen = index == 1;
}

void EditingMapPanelUI::InitBrushDiameterSlider() {
    setUpSlider(*BrushDiameterSlider, map->BrushDiameterLimits, float(map->BrushDiameterLimits.x));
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
