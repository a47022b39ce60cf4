#pragma once

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace tq {

class Painter;

/// Lays all canvases out in `Phase::Layout`, and keeps what shows in drawing order.
class Interface final : public Service {
public:
    Interface();

    void add(Canvas& canvas);
    void layOut();
    unsigned layoutCount() const { return layoutCount_; }

    /// Back to front, world canvases first. Some may have been hidden or destroyed since the layout.
    const std::vector<Ref<RectTransform>>& shown() const { return shown_; }

    /// Paints what belongs to one world canvas, or, for null, to all screen canvases.
    void paint(Painter& painter, const Canvas* worldCanvas, float pixelsPerWorldUnit) const;

    void run(Phase phase) override;

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> shown_;
    unsigned layoutCount_ = 1;
};

}  // namespace tq
