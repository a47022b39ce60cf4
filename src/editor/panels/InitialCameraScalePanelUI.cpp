/*
 * Ties a slider to the map's camera scale. Enabling the panel loads the slider from the map and at
 * once writes the rounded value back; later slides take the same way back and refresh the text.
 */
#include "editor/panels/InitialCameraScalePanelUI.h"

#include "editor/panels/PanelWidgets.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

constexpr float stepsPerUnit = 10;

}  // namespace

REGISTER_COMPONENT(InitialCameraScalePanelUI);

void InitialCameraScalePanelUI::fields(Fields& f) {
    FIELDS(f, map, InitialCameraScaleText, InitialCameraScaleSlider);
}

void InitialCameraScalePanelUI::awake() {
    onSlide(*InitialCameraScaleSlider, *this, &InitialCameraScalePanelUI::InitialCameraScaleSliderValueChange);
}

void InitialCameraScalePanelUI::InitRoomSizeSliders() const {
    // The slider works in whole tenths. A scale of 1.25 becomes 12.5, which rounds to the even 12,
    // so opening the panel already stores 1.2.
    setUpSlider(*InitialCameraScaleSlider, map->CameraScaleToStandartLimits * stepsPerUnit,
                std::nearbyint(map->CameraScaleToStandart * stepsPerUnit));
    SetInitialCameraScaleSlider();
}

void InitialCameraScalePanelUI::SetInitialCameraScaleSlider() const {
    map->CameraScaleToStandart = roundedToTenths(InitialCameraScaleSlider->value() / stepsPerUnit);
    SetInitialCameraScaleText();
}

void InitialCameraScalePanelUI::SetInitialCameraScaleText() const {
    showValue(*InitialCameraScaleText, L::cameraScalePlayMode, culture::shortest(map->CameraScaleToStandart) + "x");
}

}  // namespace tq
