#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Asks once, at the start of the phone variant, whether ads may be personalised. Only an answer closes it.
class AdConsentPanelScript : public Component {
public:
    Ref<Text> text1, text2;  ///< The question, and what it means.
    Ref<Button> yesButton, noButton;

    static void ConsentConfirmForPersonalizedAds(bool confirm);
    void fields(Fields& f) override;

private:
    void start() override;
};

}  // namespace tq
