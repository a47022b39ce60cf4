#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Button;
class Text;

/// Says what the editor and the generator are for.
class LevelEditorGeneratorHintScript : public Component {
public:
    Ref<Text> titleText, descriptionText;
    Ref<Button> linkButton;

    static void OpenURL(const std::string& url);
    void fields(Fields& f) override;

private:
    void start() override;
};

}  // namespace tq
