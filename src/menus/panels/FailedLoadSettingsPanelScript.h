#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Shown at start-up when the settings files exist but cannot be read, or another copy of the game uses its folder.
class FailedLoadSettingsPanelScript : public Component {
public:
    Ref<Text> FailedLoadText;
    Ref<Button> TryLoadAgainButton, CreateNewSettingsButton;

    void setStrings() const;
    void fields(Fields& f) override;

private:
    void start() override;
};

}  // namespace tq
