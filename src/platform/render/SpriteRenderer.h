#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace tq {

/// Draws a sprite, centred on its object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Vec2 size{1};  ///< Multiplies the sprite's own size, without scaling children and colliders.

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    void fields(Fields& f) override;
};

}  // namespace tq
