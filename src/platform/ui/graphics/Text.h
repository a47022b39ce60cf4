#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/graphics/GlyphAtlas.h"
#include "platform/ui/graphics/Graphic.h"

namespace tq {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A label. One that does not fit its rectangle shrinks as far as `minFontSize` allows, and then overflows or ends in
/// an ellipsis. In a layout group it asks for the room it needs.
class Text final : public Graphic {
public:
    float fontSize = 26;    ///< The em, in canvas units.
    float minFontSize = 0;  ///< 0: it never shrinks.
    FontWeight weight = FontWeight::Regular;
    float tracking = 0;       ///< In ems.
    float lineHeight = 1.3f;  ///< In ems.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool ellipsis = false;  ///< For a name that a player wrote, which may be of any length.
    bool richText = true;   ///< See Markup.h. Switch it off, or use `literalText`, for what a player wrote.
    bool tabularDigits = false;
    float shadow = 0;   ///< The opacity of a soft dark shadow, for text straight over the scene.
    float outline = 0;  ///< The opacity of a dark ring round every stroke, for a small label over any colour.

    void fields(Fields& f) override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The text as it stands in the present rectangle.
    struct Fitted {
        std::vector<TextLine> lines;
        float fontSize = 0;
        bool elided = false;     ///< An ellipsis follows the last line.
        Rect bounds;             ///< In the rectangle's coordinates.
        bool overflows = false;  ///< It is too large, or a word had to be split.
    };
    const Fitted& fitted();
    const ShapedText& shaped();
    std::span<const ShapedCharacter> characters() { return shaped().characters; }

    void refresh() override;
    float contentWidth() override;
    float contentHeight(float width) override;
    void paint(CanvasPainter& painter) override;

private:
    void noticeChanges();
    Fitted fitAt(float size, Vec2 room);
    Fitted fitInto(Vec2 room);
    void elide(Fitted& text, Vec2 room);
    float lineStart(float width) const;
    void paintLines(CanvasPainter& painter, GlyphShade shade);

    std::string text_;
    std::optional<ShapedText> shaped_;
    std::optional<Fitted> fitted_;
    std::tuple<TypeStyle, HanForms, bool> seenShaping_;
    std::tuple<float, float, float, bool> seenFitting_;
    std::tuple<Rect, TextAlign, VerticalAlign> seenPlace_;
};

}  // namespace tq
