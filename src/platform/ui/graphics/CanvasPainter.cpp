/*
 * Turns boxes, pictures and glyphs, given in a widget's own units, into triangles for the target
 * painter. `begin` sets the transform and must return true before anything is drawn, as later
 * steps divide by `scale_`; `finish` sends what is left. Shapes and glyphs share one pending
 * batch, which is flushed when the kind, the clip or the atlas texture changes, so that the
 * painting order is kept.
 */
#include "platform/ui/graphics/CanvasPainter.h"

#include "platform/ui/graphics/GlyphAtlas.h"

namespace tq {
namespace {

constexpr float smallestGlyph = 2;  ///< Pixels to the em.

/// Text that zooms with a camera is drawn from a few sizes, this many for each doubling.
constexpr float sizesPerOctave = 8;

// Inexact sizes go up to the next of eight steps in an octave, so that text below the largest size
// is shrunk rather than enlarged: 20 pixels become 2^(35/8) = 20.749, then 20.75 as a multiple of
// 1/8.
float rasterSize(float pixelsPerEm, bool exact) {
    const float size =
        exact ? pixelsPerEm : std::exp2(std::ceil(std::log2(pixelsPerEm) * sizesPerOctave) / sizesPerOctave);
    return std::round(std::min(size, GlyphAtlas::largestSize) / GlyphAtlas::sizeStep) * GlyphAtlas::sizeStep;
}

const Material& shapeLook() {
    static const Material look = [] {
        Material material;
        material.shader = "panel";
        return material;
    }();
    return look;
}

}  // namespace

CanvasPainter::CanvasPainter(Painter& target, float pixelsPerWorldUnit, bool onScreen)
    : target_(target), atlas_(service<GlyphAtlas>()), pixelsPerWorldUnit_(pixelsPerWorldUnit), onScreen_(onScreen) {}

bool CanvasPainter::begin(const Mat4& toWorld, float alpha, const std::optional<Rect>& clip) {
    if (onScreen_ && clip != clip_) {
        flush();
        target_.setClip(clip_ = clip);
    }
    origin_ = Vec2(toWorld[3]) * pixelsPerWorldUnit_;
    axisX_ = Vec2(toWorld[0]) * pixelsPerWorldUnit_;
    axisY_ = Vec2(toWorld[1]) * pixelsPerWorldUnit_;
    z_ = onScreen_ ? 0 : toWorld[3].z;
    scale_ = std::sqrt(std::abs(cross(axisX_, axisY_)));
    alpha_ = alpha;
    snaps_ = onScreen_ && axisX_.y == 0 && axisY_.x == 0 && axisX_.x > 0 && axisX_.x == axisY_.y;
    return scale_ > 0 && std::isfinite(scale_) && isFinite(origin_);
}

void CanvasPainter::finish() {
    flush();
    if (clip_)
        target_.setClip(clip_ = std::nullopt);
}

void CanvasPainter::fillBox(const RoundedBox& box, const Shade& shade, float softness) {
    if (shade.from.a <= 0 && shade.to.a <= 0)
        return;
    shapes().fillBox({snapped(box.rect), box.radius}, shade, softness);
    draw(scratch_);
}

void CanvasPainter::outlineBox(const RoundedBox& box, float width, Color color) {
    if (color.a <= 0 || width <= 0)
        return;
    // In whole pixels and at least one: a width of 0.4 at a scale of 2 makes 0.8, rounds to 1 and
    // comes back as 0.5 units.
    shapes().outlineBox({snapped(box.rect), box.radius}, std::max(std::round(width * scale_), 1.f) / scale_, color);
    draw(scratch_);
}

void CanvasPainter::picture(const RoundedBox& box, const Texture& texture, Color color) {
    // Empties the batch, since the indices used below start at zero and the texture needs a call
    // of its own.
    flush();
    const Rect rect = snapped(box.rect);
    shapes().fillBox({rect, box.radius}, color, 0);
    for (const Tessellation::Point& point : scratch_.points)
        addVertex(toPixels(point.position), point.color, (point.position - rect.min) / rect.size());
    target_.triangles(vertices_, scratch_.indices, {.texture = &texture});
    vertices_.clear();
}

void CanvasPainter::glyph(Glyph glyph, Vec2 pen, float size, Color color, GlyphShade shade) {
    if (!(size * scale_ >= smallestGlyph) || !isFinite(pen))
        return;
    const bool onGrid = snaps_ && size * scale_ <= GlyphAtlas::largestSize;
    GlyphAtlas::Request request{glyph, rasterSize(size * scale_, onGrid), 0, shade};
    Vec2 at = toPixels(pen);
    if (onGrid) {
        // Rounding before the floor keeps the shift between 0 and 3: 10.6 becomes 10.5, so pixel
        // 10 and shift 2, while 10.9 becomes pixel 11 and shift 0.
        const float x = std::round(at.x * GlyphAtlas::shiftSteps) / GlyphAtlas::shiftSteps;
        at = {std::floor(x), std::round(at.y)};
        request.shift = shade == GlyphShade::Soft ? 0 : int((x - at.x) * GlyphAtlas::shiftSteps);
    }

    const GlyphAtlas::Entry* entry = atlas_.find(request);
    if (!entry) {
        // Pending quads hold places in the old texture, so they must go out before it is replaced.
        // If the second `find` is null too, the glyph is left out.
        flush();
        atlas_.startOver();
        entry = atlas_.find(request);
    }
    if (!entry || entry->pixels.min == entry->pixels.max)
        return;
    // Must come before `first` is read, as it may empty `vertices_`.
    turnTo(true);

    const Vec2 right = onGrid ? Vec2(1, 0) : axisX_ * (size / request.size);
    const Vec2 up = onGrid ? Vec2(0, 1) : axisY_ * (size / request.size);
    const auto first = std::uint32_t(vertices_.size());
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 offset = entry->pixels.min + entry->pixels.size() * corner;
        addVertex(at + right * offset.x + up * offset.y, color, entry->uv.min + entry->uv.size() * corner);
    }
}

// The result is overwritten by the next call, and `fillBox`, `outlineBox` and `picture` make one
// too. `pixel` is one pixel in the widget's units.
Tessellation& CanvasPainter::shapes() {
    scratch_.points.clear();
    scratch_.indices.clear();
    scratch_.pixel = 1 / scale_;
    return scratch_;
}

void CanvasPainter::draw(const Tessellation& shapes) {
    turnTo(false);
    const auto first = std::uint32_t(vertices_.size());
    for (const std::uint32_t index : shapes.indices)
        indices_.push_back(first + index);
    for (const Tessellation::Point& point : shapes.points)
        addVertex(toPixels(point.position), point.color, Vec2());
}

Rect CanvasPainter::snapped(const Rect& rect) const {
    if (!snaps_)
        return rect;
    // The size is rounded by itself, so that a disc stays round and a moving box keeps its shape.
    const Vec2 size = glm::max(glm::round(rect.size() * scale_), Vec2(1));
    // Along x, with a scale of 1 and the origin at 0, the span 10.3 to 14.9 has the size 4.6,
    // rounded to 5, and the centre 12.6. The corner 10.1 rounds to 10, which gives 10 to 15.
    const Vec2 corner = glm::round(toPixels(rect.center()) - size / 2.f) - origin_;
    return {corner / scale_, (corner + size) / scale_};
}

void CanvasPainter::addVertex(Vec2 pixel, Color color, Vec2 uv) {
    vertices_.push_back({Vec3(pixel / pixelsPerWorldUnit_, z_), color.withAlpha(color.a * alpha_).packed(), uv});
}

void CanvasPainter::turnTo(bool glyphs) {
    if (glyphs != glyphsPending_)
        flush();
    // Set after the flush, which picks its paint by the old value.
    glyphsPending_ = glyphs;
}

void CanvasPainter::flush() {
    if (!indices_.empty())
        target_.triangles(vertices_, indices_,
                          glyphsPending_ ? Paint{.texture = &atlas_.texture()} : Paint{.material = &shapeLook()});
    vertices_.clear();
    indices_.clear();
}

}  // namespace tq
