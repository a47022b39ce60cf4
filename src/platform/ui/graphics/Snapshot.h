#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widget.h"

#include <functional>

namespace tq {

class Painter;
class PaintRecord;

/// Keeps a picture of what its rectangle and all inside it paint on a screen canvas, at the window's sharpness, and
/// shows that one picture in frames where they would paint just what they painted when it was made: a card of many
/// layers then costs a software renderer one layer. Whatever changes what they paint, a hover, a fade, a text, a
/// language or the window's size, makes the picture anew once they have stood still for a frame, and until then they
/// are painted as they are. Inside a canvas of another sorting order, or under more than one clip, they are always.
class Snapshot final : public Widget {
public:
    Snapshot();

    /// `paint` paints them into the painter that it is given. `painter` is the window's, while the overlays paint.
    void show(Painter& painter, float pixelsPerWorldUnit, const std::function<void(CanvasPainter&)>& paint);

    /// The picture, while one is kept.
    const RenderTexture* picture() const { return pictured_ ? picture_.get() : nullptr; }

private:
    void onDisable() override;

    /// Returns false where none can be made.
    bool makePicture(const PaintRecord& record);

    RenderTexturePtr picture_;
    Rect area_;                              ///< Where it is shown, in the overlays' coordinates.
    std::optional<std::uint64_t> pictured_;  ///< What it shows: see `Fingerprint`.
    std::uint64_t lastPainted_ = 0;          ///< What the frame before painted.
    Material material_;
};

}  // namespace tq
