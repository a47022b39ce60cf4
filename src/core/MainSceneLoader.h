#pragma once

#include "platform/scene/Component.h"

namespace tq {

class RectTransform;
class Text;

/// All there is to the first scene: it loads the main one and shows how far that has come.
class MainSceneLoader : public Component {
public:
    Ref<Text> progressText;
    Ref<RectTransform> progressBarRT;
    float minWidth = 140;
    float maxWidth = 3000;

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
};

}  // namespace tq
