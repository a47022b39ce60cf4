#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Icon.h"
#include "platform/ui/graphics/Tessellation.h"

namespace tq {

/// How an icon meets a rectangle of another shape. `Cover` fills the rounded box and is cut off at it.
enum class IconFit { Contain, Cover };

/// A box with rounded corners or, when it has one, an icon whose colours are multiplied by `color`.
class Image final : public Graphic {
public:
    float radius = 0;  ///< More than half the shorter side makes a pill or a disc.
    float outlineWidth = 0;
    Color outlineColor;               ///< With `Tint::Fill` it is multiplied by the look's `edge`.
    std::optional<Color> gradientTo;  ///< The box blends from `color` to this
    float gradientAngle = -90;        ///< in this direction; downwards by default.
    float softness = 0;               ///< Blurs the box's edge over this many units: a shadow or a glow.
    Insets inset;                     ///< Of what is drawn; negative values reach beyond the rectangle.

    Icon icon;
    IconFit fit = IconFit::Contain;
    float saturation = 1;  ///< 0 draws the icon in greys.

    void fields(Fields& f) override;
    void paint(CanvasPainter& painter) override;

private:
    /// What an icon's triangles were worked out for. Cut to a rounded box, those of a large one take long.
    struct IconPlace {
        Icon icon;
        IconFit fit = IconFit::Contain;
        Rect box;
        float radius = 0;
        float pixel = 0;
        Color color;
        float saturation = 1;

        bool operator==(const IconPlace&) const = default;
    };

    void paintIcon(CanvasPainter& painter, const Rect& box, Color color);

    IconPlace iconPlace_;
    Tessellation iconShapes_;
};

}  // namespace tq
