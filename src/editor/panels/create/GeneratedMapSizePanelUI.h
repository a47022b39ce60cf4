#pragma once

#include "editor/panels/create/GenerationOptions.h"

namespace tq {

class Dropdown;

/// The older form of the options panel: it folds up, and has a dropdown for the screen that a level opens in.
class GeneratedMapSizePanelUI final : public GenerationOptions {
public:
    Ref<Dropdown> DropdownModeAfterGeneration;
    Ref<Button> CollapseButton;
    Ref<SceneObject> dropdownArrowImageRT;
    std::vector<Ref<SceneObject>> CollapsibleElements;
    bool collapsed = false;

    void CollapsePanel();

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override;
    void turnArrow() const;
};

}  // namespace tq
