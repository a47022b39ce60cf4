#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Explains hardcore mode, the first time that it is open.
class HardcoreModeDescriptionPanelScript : public Component {
public:
    Ref<Text> titleText, descriptionText;
    Ref<Button> okButton;

    void setStrings() const;
    void fields(Fields& f) override;

private:
    void start() override { setStrings(); }
};

}  // namespace tq
