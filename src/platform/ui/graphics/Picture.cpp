/*
 * Paints a texture in the middle of its rectangle; an empty rectangle or a missing texture paints
 * nothing.
 */
#include "platform/ui/graphics/Picture.h"

#include "platform/scene/Fields.h"
#include "platform/ui/graphics/CanvasPainter.h"

namespace tq {

REGISTER_COMPONENT(Picture);

void Picture::fields(Fields& f) {
    Graphic::fields(f);
    FIELDS(f, radius);
}

void Picture::paint(CanvasPainter& painter) {
    const Rect room = rectTransform().rect();
    if (!texture || !(room.size().x > 0 && room.size().y > 0))
        return;
    const Vec2 pixels = texture->size();
    // A 200 by 100 texture in a room of 100 by 100 takes min(0.5, 1), so `half` is (50, 25).
    const Vec2 half = pixels * std::min(room.size().x / pixels.x, room.size().y / pixels.y) / 2.f;
    painter.picture({{room.center() - half, room.center() + half}, radius}, *texture, color * tintColor());
}

}  // namespace tq
