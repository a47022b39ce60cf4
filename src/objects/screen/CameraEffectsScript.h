#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace tq {

class Camera;

/// Gives its camera a texture to draw into while any image pass on its object is enabled: the sprite lights, the blur
/// or the recorder. The target is cleared again before the passes run, so the last of them draws to the screen.
class CameraEffectsScript : public Component {
public:
    Ref<Camera> cam;
    RenderTexturePtr renderTexture;  ///< Null between frames.

private:
    void awake() override;
    void takeTexture();
    void returnTexture();
};

}  // namespace tq
