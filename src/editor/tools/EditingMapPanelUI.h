#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Slider;
class Text;
class VoxelMap;

/// The panel of the terrain brush. It only sets the map's brush; the map does the painting.
class EditingMapPanelUI : public Component {
public:
    Ref<VoxelMap> map;
    Ref<Button> EditingToggleButton, FilledButton, EmptyButton, SquareButton, CircleButton;
    Ref<Slider> BrushDiameterSlider;
    Ref<Text> BrushDiameterText;
    std::vector<Ref<SceneObject>> CollapsibleElements;  ///< With `enableCollapsing`, shown only while the brush is on.
    bool enableCollapsing = false;
    bool initCollapsed = false;

    bool EnabledEditing() const { return !collapsed_; }
    void EditingToggleChanged();
    void FilledEmptyButtonTouched(int index);
    void CircleSquareButtonTouched(int index);
    void BrushDiameterSliderOnValueChange();

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;

    void SetEditingToggle() const;
    void CollapsePanel() const;
    void SetFilledEmptyButton() const;
    void SetCircleSquareButton() const;
    void InitBrushDiameterSlider();
    void SetBrushDiameterText() const;

    bool collapsed_ = true;
};

}  // namespace tq
