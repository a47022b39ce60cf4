/*
 * Stretches a quad to the sprite's own size times `size`, in the object's space, and gives bounds
 * to match.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::fields(Fields& f) {
    Renderer::fields(f);
    FIELDS(f, sprite, size);
}

Bounds SpriteRenderer::worldBounds() const {
    if (!sprite)
        return {};
    // A negative `size` mirrors the picture; without abs it would swap the corners of the bounds.
    const Vec3 half(glm::abs(sprite.size() * size) * 0.5f, 0);
    return Bounds{-half, half}.transformed(object().worldMatrix());
}

void SpriteRenderer::draw(Painter& painter) {
    const Mat4 transform = glm::scale(object().worldMatrix(), Vec3(sprite.size() * size, 1));
    painter.mesh(*quadMesh(), transform, paint(sprite.texture.get()));
}

}  // namespace tq
