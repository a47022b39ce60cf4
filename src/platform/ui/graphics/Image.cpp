/*
 * Paints a box, or an icon in its place, and then the outline over it, with colours multiplied by
 * those of the surrounding control. The tessellated icon is kept in `iconShapes_` and drawn again
 * as long as the values in `iconPlace_` stay the same.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/CanvasPainter.h"

namespace tq {
namespace {

// The weights add up to 1, so a grey stays as it is. A saturation of 0 gives grey and 1 the colour
// unchanged.
Color saturated(Color color, float saturation) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return lerpClamped(Color{grey, grey, grey, color.a}, color, saturation);
}

Shade gradientAcross(const Rect& box, float degrees, Color from, Color to) {
    const Vec2 direction = directionOf(degrees);
    // At 45 degrees a box of 100 by 40 gives 0.707 * 50 + 0.707 * 20 = 49.5. That is how far the
    // outermost corners lie along the direction, so the blend spans the box exactly.
    const Vec2 reach = direction * glm::dot(glm::abs(direction), box.size() / 2.f);
    return {from, to, box.center() - reach, box.center() + reach};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::fields(Fields& f) {
    Graphic::fields(f);
    FIELDS(f, radius, outlineWidth, outlineColor, gradientTo, gradientAngle, softness, inset, icon, fit, saturation);
}

void Image::paint(CanvasPainter& painter) {
    const Rect box = inset.shrink(rectTransform().rect());
    if (!(box.size().x > 0 && box.size().y > 0))
        return;
    const Color fill = color * tintColor();
    if (icon && fill.a > 0)
        paintIcon(painter, painter.snapped(box), fill);
    else if (!icon)
        painter.fillBox({box, radius},
                        gradientTo ? gradientAcross(box, gradientAngle, fill, *gradientTo * tintColor()) : fill,
                        softness);

    const Selectable* control = rectTransform().inherited().control.get();
    const Color edge = control && tint == Tint::Fill ? control->look().edge : Color::white();
    painter.outlineBox({box, radius}, outlineWidth, outlineColor * edge);
}

void Image::paintIcon(CanvasPainter& painter, const Rect& box, Color color) {
    Tessellation& shapes = painter.shapes();
    // `shapes.pixel` belongs to the key, so a change of scale tessellates the icon anew. The
    // widget's alpha is left out, since `draw` applies it afresh.
    const IconPlace place{icon, fit, box, radius, shapes.pixel, color, saturation};
    if (place == iconPlace_)
        return painter.draw(iconShapes_);

    const IconArt& art = icon.art();
    const bool covers = fit == IconFit::Cover;
    const Vec2 ratio = box.size() / art.size;
    // Art of 24 by 24 in a box of 100 by 50 has the ratios 4.17 and 2.08: covering takes the
    // larger and crops the overhang below, fitting takes the smaller.
    const float scale = covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const auto placed = [&](Vec2 point) { return box.center() + (point - art.size / 2.f) * scale; };

    std::vector<Vec2> points;
    for (const IconShape& shape : art.shapes) {
        points.resize(shape.points.size());
        std::ranges::transform(shape.points, points.begin(), placed);
        const Shade shade(saturated(shape.color, saturation) * color, saturated(shape.bottomColor, saturation) * color,
                          placed(shape.bounds.max), placed({shape.bounds.max.x, shape.bounds.min.y}));
        if (shape.strokeWidth > 0)
            shapes.stroke(points, shape.closed, shape.strokeWidth * scale, shade);
        else
            shapes.fillPolygon(points, shape.triangles, shade, covers);
    }
    if (covers)
        shapes.cropTo({box, radius});
    painter.draw(shapes);
    iconPlace_ = place;
    // A copy, since the next call of `shapes` on the painter clears the original.
    iconShapes_ = shapes;
}

}  // namespace tq
