/*
 * Keeps rasterized glyphs in one alpha texture, each under a key made of the whole request. `find`
 * answers from `entries_` or else rasterizes, shades and packs the glyph; null means that no room
 * is left. `startOver` then goes on with an empty texture, and entries handed out before are gone.
 * Old textures stay in `retired_` until the input phase, since triangles already handed to a
 * painter may still read them.
 */
#include "platform/ui/graphics/GlyphAtlas.h"

#include "platform/scene/Time.h"

namespace tq {
namespace {

constexpr int firstSide = 1024;
constexpr int largestSide = 4096;
constexpr int gap = 1;

/// A texture that fills up within so many frames is too small for what is on screen.
constexpr int shortLife = 10;
constexpr float blurRadiusInEms = 0.06f;
constexpr int blurPasses = 2;
constexpr float haloRadiusInEms = 0.09f;

// Treats the picture as a flat array: stride 1 blurs along the rows, the width as stride along the
// columns. A lone 255 with radius 1 becomes three of 85. Row ends are not noticed, so an empty
// border must keep one row from running into the next.
std::vector<std::uint8_t> boxBlurred(const std::vector<std::uint8_t>& source, int stride, int radius) {
    std::vector<std::uint8_t> result(source.size());
    const int count = int(source.size());
    for (int i = 0; i < count; ++i) {
        int sum = 0;
        for (int at = i - radius * stride; at <= i + radius * stride; at += stride)
            sum += at >= 0 && at < count ? source[at] : 0;
        result[i] = std::uint8_t(sum / (2 * radius + 1));
    }
    return result;
}

// Takes the maximum where `boxBlurred` takes the mean; along rows and then columns, it grows each
// pixel to a square.
std::vector<std::uint8_t> widened(const std::vector<std::uint8_t>& source, int stride, int radius) {
    std::vector<std::uint8_t> result(source.size());
    const int count = int(source.size());
    for (int i = 0; i < count; ++i)
        for (int at = i - radius * stride; at <= i + radius * stride; at += stride)
            if (at >= 0 && at < count)
                result[i] = std::max(result[i], source[at]);
    return result;
}

/// The glyph with an empty border of this many pixels all round.
GlyphBitmap framed(const GlyphBitmap& sharp, int border) {
    GlyphBitmap framed{sharp.size + 2 * border, sharp.offset - border};
    framed.coverage.resize(std::size_t(framed.size.x * framed.size.y));
    for (int y = 0; y < sharp.size.y; ++y)
        std::copy_n(sharp.coverage.begin() + y * sharp.size.x, sharp.size.x,
                    framed.coverage.begin() + (y + border) * framed.size.x + border);
    return framed;
}

GlyphBitmap blurred(const GlyphBitmap& sharp, int radius) {
    // Each pass spreads the strokes by `radius`, and the border leaves room for all passes. At 32
    // pixels to the em the radius is 1.92, rounded to 2, and the border 4.
    GlyphBitmap soft = framed(sharp, radius * blurPasses);
    for (int pass = 0; pass < blurPasses; ++pass)
        soft.coverage = boxBlurred(boxBlurred(soft.coverage, 1, radius), soft.size.x, radius);
    return soft;
}

/// Widened square by square, which keeps the corners of the strokes, then softened by a pixel.
GlyphBitmap haloed(const GlyphBitmap& sharp, int radius) {
    constexpr int softening = 1;
    GlyphBitmap halo = framed(sharp, radius + softening);
    halo.coverage = widened(widened(halo.coverage, 1, radius), halo.size.x, radius);
    halo.coverage = boxBlurred(boxBlurred(halo.coverage, 1, softening), halo.size.x, softening);
    return halo;
}

// From the lowest bit: shade at 0, shift at 2, face at 8, size at 16, index at 32. The size is
// counted in steps, so 20.75 gives 166 and the largest, 2048, fits its 16 bits. A size between two
// steps would share the key of the lower one.
std::uint64_t keyOf(const GlyphAtlas::Request& request) {
    const auto size = std::uint64_t(request.size / GlyphAtlas::sizeStep);
    return std::uint64_t(request.glyph.index) << 32 | size << 16 | request.glyph.face << 8 | request.shift << 2 |
           std::uint64_t(request.shade);
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    open(firstSide);
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Request& request) {
    if (const auto known = entries_.find(keyOf(request)); known != entries_.end())
        return &known->second;

    GlyphBitmap bitmap = font::rasterize(request.glyph, request.size, float(request.shift) / shiftSteps);
    // A blank glyph gets an entry as well, so that it is not rasterized again.
    if (bitmap.coverage.empty())
        return &entries_[keyOf(request)];
    if (request.shade == GlyphShade::Soft)
        bitmap = blurred(bitmap, std::max(1, roundToInt(request.size * blurRadiusInEms)));
    else if (request.shade == GlyphShade::Halo)
        bitmap = haloed(bitmap, std::max(1, roundToInt(request.size * haloRadiusInEms)));
    const std::optional<IVec2> origin = allocate(bitmap.size);
    if (!origin)
        return nullptr;
    texture_->write(*origin, bitmap.size, bitmap.coverage);

    // With half of the empty gap around it, so that a glyph off the pixel grid keeps its soft edge.
    const auto padded = [&](Vec2 corner) { return Rect{corner - 0.5f, corner + Vec2(bitmap.size) + 0.5f}; };
    const Rect texels = padded(*origin);
    const Vec2 side = texture_->size();
    return &(entries_[keyOf(request)] = {padded(bitmap.offset), {texels.min / side, texels.max / side}});
}

void GlyphAtlas::startOver() {
    const int side = texture_->size().x;
    retired_.push_back(texture_);
    // Opened in frame 95 and full in frame 100, a side of 1024 becomes 2048; a texture that lasted
    // 10 frames or more is replaced by one of its own size.
    open(Time::frameCount() - openedInFrame_ < shortLife ? std::min(2 * side, largestSide) : side);
}

void GlyphAtlas::run(Phase phase) {
    if (phase == Phase::Input)
        retired_.clear();
}

void GlyphAtlas::open(int side) {
    texture_ = std::make_shared<Texture>(IVec2(side), Texture::Format::Alpha);
    entries_.clear();
    cursor_ = IVec2(gap);
    rowHeight_ = 0;
    openedInFrame_ = Time::frameCount();
}

std::optional<IVec2> GlyphAtlas::allocate(IVec2 size) {
    const IVec2 limit = texture_->size() - gap;
    // Glyphs stand in rows as high as their tallest: after one of 10 by 12 at (1, 1) the cursor is
    // at (12, 1), and the next row starts at y = 1 + 12 + 1 = 14.
    if (cursor_.x + size.x > limit.x)
        cursor_ = {gap, cursor_.y + std::exchange(rowHeight_, 0) + gap};
    if (cursor_.x + size.x > limit.x || cursor_.y + size.y > limit.y)
        return std::nullopt;
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, cursor_ + IVec2(size.x + gap, 0));
}

}  // namespace tq
