/*
 * Lays out the root canvases and flattens their trees into one list in drawing order, which
 * painting then walks. Screen canvases are painted by the overlay registered in the constructor,
 * world canvases by whoever passes one to `paint`. The list lives until the next layout, so its
 * users must expect null references and rectangles hidden in the meantime.
 */
#include "platform/ui/Interface.h"

#include "platform/render/RenderSystem.h"
#include "platform/system/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/CanvasPainter.h"
#include "platform/ui/graphics/Snapshot.h"

namespace tq {
namespace {

/// Pixels by which shadows and rings may reach beyond their rectangle.
constexpr float overhang = 32;

bool isOnScreenCanvas(const InheritedState& state) {
    return state.canvas->renderMode == RenderMode::ScreenSpace;
}

bool canBeSeen(const RectTransform& rect) {
    const InheritedState& state = rect.inherited();
    // The margin keeps a rectangle just outside the clip, whose shadow may still reach into it.
    return state.alpha > 0 && (!state.clip || grown(*state.clip, overhang).overlaps(rect.screenRect()));
}

/// Its world matrix, with the squeeze of the pressed control that it is part of.
Mat4 drawnPose(const RectTransform& rect) {
    const Selectable* control = rect.inherited().control.get();
    if (!control || control->look().scale == 1)
        return rect.object().worldMatrix();
    const float scale = control->look().scale;
    Mat4 squeeze(scale);
    // Scaling by s and then adding c · (1 - s) leaves the control's centre c in place: with 0.9
    // and a centre at 100, 100 stays and 120 becomes 118. All parts of a control use the same
    // centre and so shrink together.
    squeeze[3] = Vec4(control->object().toWorld(Vec3(control->rectTransform().rect().center(), 0)) * (1 - scale), 1);
    return squeeze * rect.object().worldMatrix();
}

void paintRect(CanvasPainter& painter, const RectTransform& rect) {
    const InheritedState& state = rect.inherited();
    if (rect.widgets().empty() || !canBeSeen(rect) || !painter.begin(drawnPose(rect), state.alpha, state.clip))
        return;
    for (const Ref<Widget>& widget : rect.widgets())
        if (widget && widget->enabled())
            widget->paint(painter);
}

}  // namespace

Interface::Interface() {
    eventSystem();
    renderSystem().addOverlay([this](Painter& painter) {
        paint(painter, nullptr, float(display().drawableSize().y) / float(display().height()));
    });
}

void Interface::add(Canvas& canvas) {
    // Drops destroyed canvases, so that the list does not grow with each one ever made.
    std::erase(canvases_, nullptr);
    canvases_.emplace_back(canvas);
}

void Interface::layOut() {
    // `isShown` compares a rectangle's own number with this one, so rectangles last reached in an
    // earlier layout no longer count as shown. It starts at 1 and theirs at 0, which keeps new
    // ones out too.
    ++layoutCount_;
    shown_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        // Canvases inside others are skipped here, as they belong to the tree of their root.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRoot())
            continue;
        RectTransform& root = canvas->rectTransform();
        if (canvas->renderMode == RenderMode::ScreenSpace)
            canvas->fitScreen();
        // Must follow `fitScreen`, which sets `sizeDelta`, and precede the steps below, which work
        // from the root's size.
        root.size_ = root.sizeDelta;
        root.gather();
        root.arrange();
        root.inherit({.canvas = canvas}, shown_);
    }
    const auto depth = [](const Ref<RectTransform>& rect) {
        // False sorts before true, so a world canvas with order 5 still comes before a screen
        // canvas with order 0.
        return std::pair(isOnScreenCanvas(rect->inherited()), rect->inherited().sortingOrder);
    };
    // The sort is stable because equal orders must keep the order of the tree, where later objects
    // cover earlier ones. A list already in order is left alone.
    if (!std::ranges::is_sorted(shown_, {}, depth))
        std::ranges::stable_sort(shown_, {}, depth);
}

void Interface::paint(Painter& painter, const Canvas* worldCanvas, float pixelsPerWorldUnit) const {
    CanvasPainter canvasPainter(painter, pixelsPerWorldUnit, !worldCanvas);
    const auto isPainted = [&](const Ref<RectTransform>& rect) {
        const InheritedState& state = rect->inherited();
        return rect->isShown() && (worldCanvas ? state.canvas.get() == worldCanvas : isOnScreenCanvas(state));
    };
    for (auto next = shown_.begin(); next != shown_.end(); ++next) {
        if (!*next || !isPainted(*next))
            continue;
        Snapshot* snapshot = worldCanvas ? nullptr : (*next)->inherited().snapshot.get();
        // Only the rectangle that holds the snapshot starts one; any other is painted directly.
        if (!snapshot || &snapshot->rectTransform() != next->get()) {
            paintRect(canvasPainter, **next);
            continue;
        }
        // What it keeps follows it in the drawing order.
        const auto end = std::find_if(next + 1, shown_.end(), [&](const Ref<RectTransform>& rect) {
            // Destroyed entries do not end the run. If A holds the snapshot, B and C are kept by
            // it and D is not, the run ends at D, and the loop goes on from there.
            return rect && rect->inherited().snapshot.get() != snapshot;
        });
        // What was painted so far is finished first, to stay behind the snapshot.
        canvasPainter.finish();
        snapshot->show(painter, pixelsPerWorldUnit, [&](CanvasPainter& into) {
            for (auto kept = next; kept != end; ++kept)
                if (*kept && isPainted(*kept))
                    paintRect(into, **kept);
        });
        next = end - 1;
    }
    canvasPainter.finish();
}

void Interface::run(Phase phase) {
    if (phase == Phase::Layout)
        layOut();
}

void layOutInterface() {
    service<Interface>().layOut();
}

}  // namespace tq
