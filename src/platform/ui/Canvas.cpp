/*
 * Ties canvases to the interface and maps points between their world and the screen: through a
 * camera for a world canvas, unchanged for a screen canvas. On waking, each canvas registers
 * itself. A root world canvas then adds a renderer, through which cameras paint its share of the
 * interface's shown list, while a root screen canvas is fitted to the window, as it is again in
 * every layout.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"
#include "platform/ui/Interface.h"

namespace tq {
namespace {

/// Lets cameras draw the world canvas on its object.
class WorldCanvasRenderer final : public Renderer {
public:
    Ref<Canvas> canvas;

    Bounds worldBounds() const override {
        Bounds bounds;
        for (const Ref<RectTransform>& shown : service<Interface>().shown()) {
            // The list may hold rectangles destroyed since the layout, hence the test for null.
            // The canvas's own rectangle is left out, so that only its contents count.
            if (shown && shown->inherited().canvas == canvas && shown.get() != &canvas->rectTransform()) {
                const Rect rect = shown->rect();
                const Bounds own{Vec3(rect.min, 0), Vec3(rect.max, 0)};
                const Bounds inWorld = own.transformed(shown->object().worldMatrix());
                bounds.include(inWorld.min);
                bounds.include(inWorld.max);
            }
        }
        return bounds;
    }

    void draw(Painter& painter) override {
        const Vec3 origin = object().position();
        // Measures the scale at the canvas's origin by projecting a step of one unit upwards. If
        // both points fall on the same pixel, nothing is painted.
        const float pixelsPerUnit = glm::distance(canvas->toScreen(origin), canvas->toScreen(origin + Vec3(0, 1, 0)));
        if (pixelsPerUnit > 0)
            service<Interface>().paint(painter, canvas.get(), pixelsPerUnit);
    }
};

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

void Canvas::fields(Fields& f) {
    FIELDS(f, renderMode, sortingOrder, sortingLayer, worldCamera);
}

float Canvas::scaleFactor() const {
    return object().worldScale().y;
}

Vec2 Canvas::toScreen(Vec3 worldPoint) const {
    return camera() ? camera()->worldToScreen(worldPoint) : worldPoint;
}

Vec3 Canvas::fromScreen(Vec2 pixel, float worldZ) const {
    return camera() ? camera()->screenToWorld(pixel, worldZ) : Vec3(pixel, worldZ);
}

const Camera* Canvas::camera() const {
    // Null tells the mapping functions that world units already are pixels.
    if (renderMode == RenderMode::ScreenSpace)
        return nullptr;
    return worldCamera ? worldCamera.get() : Camera::main();
}

bool Canvas::isRoot() const {
    // The search starts at the parent, so that a canvas does not find itself.
    return !object().parent() || !object().parent()->findInParents<Canvas>();
}

void Canvas::awake() {
    service<Interface>().add(*this);
    if (!isRoot())
        return;
    if (renderMode == RenderMode::ScreenSpace) {
        fitScreen();
        return;
    }
    object().add<WorldCanvasRenderer>([this](WorldCanvasRenderer& renderer) {
        renderer.canvas = this;
        renderer.sortingLayer = sortingLayer;
        renderer.sortingOrder = sortingOrder.value_or(0);
    });
}

void Canvas::fitScreen() {
    const Vec2 screen = display().renderSize();
    const CanvasScaler* scaler = object().find<CanvasScaler>();
    // The lower limit of 1 prevents a division by zero. A screen of 1600 × 1200 with a reference
    // of 800 × 800 gives the ratios 2 and 1.5; the smaller becomes the scale, and the canvas is
    // about 1067 × 800 units large.
    const Vec2 ratio = scaler ? screen / glm::max(scaler->referenceResolution, Vec2(1)) : Vec2(1);
    const float scale = std::min(ratio.x, ratio.y);
    object().setLocalScale(Vec3(scale));
    // The position is that of the pivot, so this puts the lower left corner at pixel (0, 0) for
    // any pivot.
    object().setPosition(screen * rectTransform().pivot);
    rectTransform().sizeDelta = screen / scale;
}

void CanvasScaler::fields(Fields& f) {
    FIELDS(f, referenceResolution);
}

}  // namespace tq
