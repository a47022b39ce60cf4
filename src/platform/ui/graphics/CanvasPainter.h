#pragma once

#include "platform/render/Painter.h"
#include "platform/text/Font.h"
#include "platform/ui/graphics/GlyphAtlas.h"
#include "platform/ui/graphics/Tessellation.h"

namespace tq {

class GlyphAtlas;

/// What widgets draw with, each in its own coordinates. On a screen canvas, upright edges and text keep to the pixels.
class CanvasPainter {
public:
    CanvasPainter(Painter& target, float pixelsPerWorldUnit, bool onScreen);

    /// Turns to the next widget; false when it has no extent.
    bool begin(const Mat4& toWorld, float alpha, const std::optional<Rect>& clip);
    void finish();

    void fillBox(const RoundedBox& box, const Shade& shade, float softness = 0);
    void outlineBox(const RoundedBox& box, float width, Color color);

    /// Stretches the texture over the box. It must live until the frame has been drawn.
    void picture(const RoundedBox& box, const Texture& texture, Color color);

    /// `pen` is on the baseline and `size` is the em.
    void glyph(Glyph glyph, Vec2 pen, float size, Color color, GlyphShade shade);

    /// An empty tessellation to fill and hand to `draw`.
    Tessellation& shapes();
    void draw(const Tessellation& shapes);

    Rect snapped(const Rect& rect) const;

private:
    Vec2 toPixels(Vec2 local) const { return origin_ + axisX_ * local.x + axisY_ * local.y; }
    void addVertex(Vec2 pixel, Color color, Vec2 uv);
    /// To glyphs, which read the atlas, or to shapes, which are plain colour. A software renderer fills a pixel that
    /// reads no texture in two thirds of the time, and one of a shape that is opaque without blending in a third: the
    /// chapters' pictures are many layers deep.
    void turnTo(bool glyphs);
    void flush();

    Painter& target_;
    GlyphAtlas& atlas_;
    float pixelsPerWorldUnit_;
    bool onScreen_;

    Vec2 origin_;
    Vec2 axisX_;
    Vec2 axisY_;
    float z_ = 0;
    float scale_ = 1;  ///< Pixels for each of the widget's units.
    float alpha_ = 1;
    bool snaps_ = false;
    std::optional<Rect> clip_;

    Tessellation scratch_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    bool glyphsPending_ = true;
};

}  // namespace tq
