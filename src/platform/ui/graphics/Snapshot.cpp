/*
 * Records what a callback paints and reduces the record to a fingerprint. `show` then either
 * replays the record or draws one quad with a texture made from it. The texture is made once two
 * successive calls have the same fingerprint, so content that keeps moving is not rendered into a
 * new texture each time.
 */
#include "platform/ui/graphics/Snapshot.h"

#include "platform/render/Fingerprint.h"
#include "platform/render/PaintRecord.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"
#include "platform/ui/graphics/CanvasPainter.h"

namespace tq {

REGISTER_COMPONENT(Snapshot);

Snapshot::Snapshot() {
    material_.shader = "premultiplied";
}

void Snapshot::show(Painter& painter, float pixelsPerWorldUnit, const std::function<void(CanvasPainter&)>& paint) {
    PaintRecord record;
    CanvasPainter recorder(record, pixelsPerWorldUnit, true);
    paint(recorder);
    recorder.finish();

    Fingerprint fingerprint;
    fingerprint.add(display().drawableSize());
    fingerprint.add(display().renderSize());
    // Which smooths the edges where they are painted.
    fingerprint.add(display().antialiasing);
    record.paintInto(fingerprint);
    const std::uint64_t painted = fingerprint.value();
    // The exchange runs on each call, also while a picture is shown, so that the next call
    // compares with this one.
    const bool stoodStill = std::exchange(lastPainted_, painted) == painted;
    if (pictured_ != painted && !(stoodStill && makePicture(record))) {
        // Only the claim to be current is dropped. The texture stays, and `makePicture` can use it
        // again if the size is the same.
        pictured_.reset();
        return record.paintInto(painter);
    }
    pictured_ = painted;

    const std::array corners{
        Vertex{.position{area_.min, 0}, .uv{0, 0}}, Vertex{.position{area_.max.x, area_.min.y, 0}, .uv{1, 0}},
        Vertex{.position{area_.max, 0}, .uv{1, 1}}, Vertex{.position{area_.min.x, area_.max.y, 0}, .uv{0, 1}}};
    painter.quads(corners, {.material = &material_, .texture = picture_.get()});
}

bool Snapshot::makePicture(const PaintRecord& record) {
    // The outer optional is empty where no single clip holds for the record, the inner one where
    // nothing is clipped.
    const std::optional<std::optional<Rect>> clip = record.onlyClip();
    if (!display().hasGraphics() || record.empty() || !clip || record.bounds().empty())
        return false;

    // In window pixels, rounded as the clip is.
    const Vec2 scale = Vec2(display().drawableSize()) / Vec2(display().renderSize());
    // Rounded outwards: at a scale of 1.5, bounds from 10 to 21 become pixels 15 to 32.
    Rect pixels{glm::floor(Vec2(record.bounds().min) * scale), glm::ceil(Vec2(record.bounds().max) * scale)};
    if (*clip)
        pixels = intersection(pixels, {glm::round((*clip)->min * scale), glm::round((*clip)->max * scale)});
    const IVec2 size(pixels.size());
    if (size.x <= 0 || size.y <= 0)
        return false;

    if (!picture_ || picture_->size() != size) {
        picture_ = std::make_shared<RenderTexture>(size);
        picture_->filterMode = FilterMode::Point;
    }
    // Worked back from the whole pixels, not from the bounds, so that each texel covers one window
    // pixel, as point filtering needs.
    area_ = {pixels.min / scale, pixels.max / scale};
    renderSystem().paintInto(*picture_, area_, [&](Painter& into) { record.paintInto(into, false); });
    return true;
}

void Snapshot::onDisable() {
    picture_.reset();
    pictured_.reset();
}

}  // namespace tq
