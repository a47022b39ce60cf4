#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Asks for a rating. The navigation controller handles the two buttons.
class RateGamePanelScript : public Component {
public:
    Ref<Text> RateTitleText;
    Ref<Button> RateGameButton, CancelButton;

    void SetStrings() const;

    /// Opens the game's page in its store.
    static void RateButtonTouched();
    void fields(Fields& f) override;

private:
    void start() override { SetStrings(); }
};

}  // namespace tq
