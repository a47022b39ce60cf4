#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace tq {

class Camera;

enum class RenderMode { ScreenSpace, WorldSpace };

/// The root of a tree of widgets; later objects are drawn over earlier ones. A screen canvas covers the window and is
/// drawn after all cameras. A world canvas stands where its object does, is as large as its `sizeDelta`, and is drawn
/// by the cameras that see its object's layer. A canvas inside another only changes the sorting order.
/// Disabling a canvas hides all below it.
class Canvas final : public Widget {
public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    std::optional<int> sortingOrder;  ///< Higher is in front; without one, that of the canvas around it, or 0.
    SortingLayer sortingLayer = SortingLayer::Overlay;  ///< Of a world canvas.
    Ref<Camera> worldCamera;  ///< Through which a world canvas is clicked; the main camera by default.

    void fields(Fields& f) override;

    /// World units, which on a screen canvas are pixels, for each canvas unit.
    float scaleFactor() const;

    /// Maps a point of this canvas's world to screen pixels.
    Vec2 toScreen(Vec3 worldPoint) const;
    Vec3 fromScreen(Vec2 pixel, float worldZ) const;

private:
    friend class Interface;

    void awake() override;
    void fitScreen();
    const Camera* camera() const;
    bool isRoot() const;
};

/// Scales a screen canvas so that the reference resolution just fits into it: with 800 × 800, the window's shorter
/// side is 800 units long.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{800};

    void fields(Fields& f) override;
};

}  // namespace tq
