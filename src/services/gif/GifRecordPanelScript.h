#pragma once

#include "services/gif/GifPanel.h"

namespace tq {

class Dropdown;
class Toggle;

/// The GIF recorder screen of an earlier layout, with a dropdown, toggles and no step buttons. The game no longer
/// makes it.
class GifRecordPanelScript : public GifPanel {
public:
    Ref<Dropdown> RecordModeDropdown;
    Ref<Toggle> AutomaticallyExportToggle, ShowRecordStatusToggle;

    void fields(Fields& f) override;

private:
    void connectChoices() override;
    void showChoices() override;
    std::string caption(std::string_view text) const override;
};

}  // namespace tq
