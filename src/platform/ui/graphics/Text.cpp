/*
 * Shapes a text, breaks it into lines that fit the rectangle, and paints its glyphs. Shaping works
 * in ems and is kept in `shaped_`; the lines, the final font size and the bounds are kept in
 * `fitted_`. `noticeChanges` compares the public settings with those last seen and drops what they
 * outdate, so a new font size breaks the lines again but does not shape the text again. Both
 * results are worked out when next asked for.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/scene/Fields.h"
#include "platform/ui/graphics/CanvasPainter.h"

namespace tq {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.96f;
constexpr float slack = 0.05f;       ///< Units by which a text may exceed its room, for rounding.
constexpr float shadowDrop = 0.05f;  ///< In ems.
constexpr char32_t ellipsisCode = U'…';

}  // namespace

REGISTER_COMPONENT(Text);

void Text::fields(Fields& f) {
    Graphic::fields(f);
    FIELDS(f, text_, fontSize, minFontSize, weight, tracking, lineHeight, align, verticalAlign, wrap, ellipsis,
           richText, tabularDigits, shadow, outline);
}

void Text::setText(std::string_view text) {
    if (text_ == text)
        return;
    text_ = text;
    // The watched settings do not include the text, so both results are dropped here.
    shaped_.reset();
    fitted_.reset();
    rectTransform().invalidateLayout();
}

void Text::refresh() {
    noticeChanges();
}

void Text::noticeChanges() {
    if (watch(seenShaping_, {{weight, tracking, tabularDigits}, font::hanForms(), richText}))
        shaped_.reset();
    // Lines refer to shaped characters by index, so a fit must not outlive the shaping it came
    // from. That is why shaping is checked first.
    if (watch(seenFitting_, {fontSize, minFontSize, lineHeight, wrap}) || !shaped_)
        fitted_.reset();
}

const ShapedText& Text::shaped() {
    noticeChanges();
    if (!shaped_)
        shaped_ = shapeText(richText ? parseMarkup(text_) : withoutMarkup(text_), {weight, tracking, tabularDigits});
    return *shaped_;
}

float Text::contentWidth() {
    // Measured at the full `fontSize`, before any shrinking.
    return widestLine(breakLines(characters(), unbounded)) * fontSize;
}

float Text::contentHeight(float width) {
    if (text_.empty())
        return 0;
    // With no limit to the height, only a line that is too wide or a split word can make the text
    // shrink here.
    const Fitted text = fitInto({width, unbounded});
    return float(text.lines.size()) * lineHeight * text.fontSize;
}

const Text::Fitted& Text::fitted() {
    noticeChanges();
    const Rect room = rectTransform().rect();
    const std::tuple place(room, align, verticalAlign);
    // The exchange stands first so that the new place is noted even when there is no fit to
    // return.
    if (std::exchange(seenPlace_, place) == place && fitted_)
        return *fitted_;

    Fitted text = fitInto(room.size());
    if (text.overflows && ellipsis)
        elide(text, room.size());
    const Vec2 size = Vec2(widestLine(text.lines), float(text.lines.size()) * lineHeight) * text.fontSize;
    // The alignment counts as 0, 1 or 2 halves of the spare height. In a room 100 high, a text of
    // 40 starts 0, 30 or 60 below the top.
    const Vec2 corner(lineStart(size.x), room.max.y - size.y - (room.size().y - size.y) * float(verticalAlign) / 2);
    text.bounds = {corner, corner + size};
    return *(fitted_ = std::move(text));
}

Text::Fitted Text::fitAt(float size, Vec2 room) {
    // Lines are measured in ems, so the room is divided by the font size.
    Fitted text{breakLines(characters(), wrap ? (room.x + slack) / size : unbounded), size};
    // The leading above the first line and below the last need not fit.
    const Vec2 needed = Vec2(widestLine(text.lines), float(text.lines.size() - 1) * lineHeight + 1) * size;
    // With an ellipsis a split word is no reason to shrink.
    const bool splits = !ellipsis && std::ranges::any_of(text.lines, &TextLine::splitsWord);
    text.overflows = !text_.empty() && (splits || needed.x > room.x + 2 * slack || needed.y > room.y + slack);
    return text;
}

Text::Fitted Text::fitInto(Vec2 room) {
    Fitted text = fitAt(fontSize, room);
    // From 26 the next sizes are 24.96 and about 23.96. The `max` makes the last try exactly
    // `minFontSize`, which ends the loop.
    while (text.overflows && minFontSize > 0 && text.fontSize > minFontSize)
        text = fitAt(std::max(text.fontSize * shrinkStep, minFontSize), room);
    return text;
}

void Text::elide(Fitted& text, Vec2 room) {
    const Vec2 ems = room / text.fontSize;
    // One line remains even if it is too high for the room.
    while (text.lines.size() > 1 && float(text.lines.size() - 1) * lineHeight + 1 > ems.y)
        text.lines.pop_back();

    const auto all = characters();
    const float dots = font::glyph(ellipsisCode, weight).advance;
    TextLine& last = text.lines.back();
    // Drops characters from the end until the ellipsis fits; the line may become empty. The new
    // width reaches to where the dropped character began.
    while (last.end > last.begin && last.width + dots > ems.x)
        last.width = all[--last.end].x - all[last.begin].x;
    // Counted in the width, so that line and ellipsis are aligned as one.
    last.width += dots;
    text.elided = true;
    text.overflows = false;
}

float Text::lineStart(float width) const {
    const Rect room = rectTransform().rect();
    // `Left`, `Center` and `Right` put 0, 1 or 2 halves of the spare width before the line.
    return room.min.x + (room.size().x - width) * float(align) / 2;
}

void Text::paint(CanvasPainter& painter) {
    if (text_.empty() || color.a <= 0)
        return;
    // Each shade is painted for the whole text before the next, so no letter's shadow or halo
    // covers the sharp face of its neighbour.
    if (shadow > 0)
        paintLines(painter, GlyphShade::Soft);
    if (outline > 0)
        paintLines(painter, GlyphShade::Halo);
    paintLines(painter, GlyphShade::Sharp);
}

void Text::paintLines(CanvasPainter& painter, GlyphShade shade) {
    const bool asShadow = shade == GlyphShade::Soft;
    // `fitted()` takes notice of changes first, so the call of `shaped()` after it does not drop
    // the fit that `text` refers to.
    const Fitted& text = fitted();
    const ShapedText& all = shaped();
    const float size = text.fontSize;
    const Color tinted = tintColor();
    const auto draw = [&](Glyph glyph, Vec2 pen, const std::optional<Color>& own) {
        // A colour from the markup still fades with the whole text: its alpha is multiplied by
        // that of `color`.
        const Color ink = (own ? own->withAlpha(own->a * color.a) : color) * tinted;
        const float darkness = asShadow ? shadow : outline;
        painter.glyph(glyph, pen, size, shade == GlyphShade::Sharp ? ink : Color::black().withAlpha(ink.a * darkness),
                      shade);
    };

    // Capitals stand in the middle of their line.
    float baseline = text.bounds.max.y - ((lineHeight + font::capHeight) / 2 + (asShadow ? shadowDrop : 0)) * size;
    // One iterator serves all lines, which follow one another in the text.
    auto glyph = all.glyphs.begin();
    for (const TextLine& line : text.lines) {
        const float left = lineStart(line.width * size);
        // Passes over glyphs whose characters belong to no line.
        while (glyph != all.glyphs.end() && glyph->character < line.begin)
            ++glyph;
        for (; glyph != all.glyphs.end() && glyph->character < line.end; ++glyph) {
            // Shaped positions run on through the whole text, so the line's own start is
            // subtracted.
            const Vec2 origin = glyph->origin - Vec2(all.characters[line.begin].x, 0);
            draw(glyph->glyph, Vec2(left, baseline) + origin * size, all.characters[glyph->character].color);
        }
        if (text.elided && &line == &text.lines.back()) {
            const Glyph dots = font::glyph(ellipsisCode, weight);
            draw(dots, {left + (line.width - dots.advance) * size, baseline}, std::nullopt);
        }
        baseline -= lineHeight * size;
    }
}

}  // namespace tq
