#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/text/Font.h"

#include <unordered_map>

namespace tq {

/// How a glyph is painted: as it is, or as the dark of a shadow under it.
enum class GlyphShade : std::uint8_t {
    Sharp,
    Soft,  ///< Blurred: a shadow that falls away from the strokes.
    Halo,  ///< Widened by a few pixels all round, with a soft edge: a ring that keeps small strokes apart from any
           ///< colour behind them.
};

/// The one texture of the interface: the glyphs at the sizes in use. Everything else is plain colour.
class GlyphAtlas final : public Service {
public:
    static constexpr int shiftSteps = 4;        ///< Positions of a glyph within a pixel.
    static constexpr float largestSize = 256;   ///< Pixels to the em; larger text is stretched.
    static constexpr float sizeStep = 1.f / 8;  ///< Sizes are whole multiples of it.

    struct Request {
        Glyph glyph;
        float size = 0;
        int shift = 0;
        GlyphShade shade = GlyphShade::Sharp;
    };

    struct Entry {
        Rect pixels;  ///< From the pen.
        Rect uv;
    };

    GlyphAtlas();

    /// Null when it is full: draw what has been painted so far, call `startOver` and ask again.
    const Entry* find(const Request& request);

    /// Goes on with an empty texture. The old one lives until the next frame.
    void startOver();

    const Texture& texture() const { return *texture_; }

    void run(Phase phase) override;

private:
    void open(int side);
    std::optional<IVec2> allocate(IVec2 size);

    TexturePtr texture_;
    std::vector<TexturePtr> retired_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    IVec2 cursor_;
    int rowHeight_ = 0;
    int openedInFrame_ = 0;
};

}  // namespace tq
