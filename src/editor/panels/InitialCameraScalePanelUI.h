#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Slider;
class Text;
class VoxelMap;

/// Sets from how far away the level is seen in play. The slider counts tenths.
class InitialCameraScalePanelUI : public Component {
public:
    Ref<VoxelMap> map;
    Ref<Text> InitialCameraScaleText;
    Ref<Slider> InitialCameraScaleSlider;

    /// Shows the level's factor, and stores it back as the slider has it.
    void InitRoomSizeSliders() const;
    void SetInitialCameraScaleSlider() const;
    void SetInitialCameraScaleText() const;
    void InitialCameraScaleSliderValueChange() const { SetInitialCameraScaleSlider(); }

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override { InitRoomSizeSliders(); }
};

}  // namespace tq
