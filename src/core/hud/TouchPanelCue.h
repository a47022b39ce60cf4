#pragma once

#include "platform/scene/Component.h"

namespace tq {

class Image;
class Text;

/// Dresses one of the tutorial's panels for the side of the screen that it covers: a glow from the outer edge, and
/// ripples around a fingertip or, on a desktop, around the key to press.
class TouchPanelCue : public Component {
public:
    Ref<Image> glow;
    Ref<SceneObject> cue;  ///< Keeps its shape however the panel is scaled.
    Ref<SceneObject> fingertip, keyCap;
    Ref<Text> keyLabel;
    std::vector<Ref<Image>> ripples;
    float ripplePeriod = 1.6f;

    void fields(Fields& f) override;

private:
    void lateUpdate() override;
};

}  // namespace tq
