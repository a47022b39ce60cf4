#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// The checkbox for the frame-rate counter and the version. It is not stored.
class DebugPanelScript : public SettingsSection {
public:
    Ref<Button> DebugButton;

    static void toggleDebugDisplay();

    void DebugButtonTouched();

    void SetDebugButtonChosenStyle() const;
    void showRecord() override { SetDebugButtonChosenStyle(); }
    void fields(Fields& f) override;

private:
    void Init() override;
};

}  // namespace tq
