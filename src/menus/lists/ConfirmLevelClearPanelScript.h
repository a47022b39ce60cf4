#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// The question in a slot's row before its level is deleted. The slot list handles the answer.
class ConfirmLevelClearPanelScript : public Component {
public:
    Ref<Button> YesButton, CancelButton;
    Ref<Text> AreYouSureText;

    void SetStrings() const;
    void fields(Fields& f) override;

private:
    void start() override { SetStrings(); }
};

}  // namespace tq
