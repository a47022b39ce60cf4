#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Engine.h"

#include <vector>

namespace tq {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

constexpr bool isPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

/// The directions that automatic rotation may take.
struct AutoRotation {
    bool toPortrait = true;
    bool toPortraitUpsideDown = true;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
};

/// The screen as the game sees it. It works without a window; where there is one, the window follows it.
/// Sizes are pixels. Screen points have their origin at the bottom left, with y up.
class Display : public Service {
public:
    static constexpr IVec2 defaultSize{1280, 720};

    bool fullScreen = false;
    int vSyncCount = 0;
    int frameCap = 0;      ///< Frames a second while vertical sync is off; 0 for no cap.
    int antialiasing = 2;  ///< The wanted samples a pixel: 0, 2, 4 or 8.
    bool cursorVisible = true;
    AutoRotation autoRotation;

    /// What game code calls the screen: cameras, canvases and pointer positions all use these pixels.
    IVec2 renderSize() const { return renderSize_; }
    int width() const { return renderSize_.x; }
    int height() const { return renderSize_.y; }
    float aspect() const { return float(renderSize_.x) / float(renderSize_.y); }

    /// The part of the screen that nothing covers, which on a desktop is all of it.
    Rect safeArea() const { return {{}, renderSize_}; }

    /// The window's own pixels, over which the rendered picture is stretched.
    IVec2 drawableSize() const { return drawableSize_; }

    /// Takes effect with the next frame. The render size never exceeds the window's and always has its shape;
    /// when the window changes, it keeps its share of the pixels.
    void setRenderSize(IVec2 size, bool useFullScreen);

    /// The direction shown now; never `AutoRotation`.
    ScreenOrientation orientation() const;

    /// A fixed direction is reported at once, and turns the window with the next frame.
    void setOrientation(ScreenOrientation orientation);

    /// The system size of each monitor; never empty. The one that shows the game comes first.
    const std::vector<IVec2>& displays() const { return displays_; }

    /// Whether a GL context is current. Once true, it stays so until the services have ended.
    bool hasGraphics() const { return hasGraphics_; }

    /// False in frames that nobody will see: whatever only draws has nothing to do in them.
    bool drawsThisFrame() const { return hasGraphics_ && drawing_; }

    // For whoever owns the window or stands in for it.

    void setDrawableSize(IVec2 size);
    void setDisplays(std::vector<IVec2> sizes);
    void setHasGraphics() { hasGraphics_ = true; }
    void setDrawing(bool drawing) { drawing_ = drawing; }

    /// From now on the drawable size changes only through `setDrawableSize`.
    void setHasWindow() { hasWindow_ = true; }

    /// Whether the orientation asks for the window's width and height to be swapped.
    bool needsTurning() const;

    void run(Phase phase) override;

private:
    IVec2 drawableSize_ = defaultSize;
    IVec2 renderSize_ = defaultSize;
    IVec2 requestedSize_;  ///< Zero while nothing is requested.
    float renderScale_ = 1;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
    ScreenOrientation lastFixed_ = ScreenOrientation::LandscapeLeft;
    std::vector<IVec2> displays_{{1920, 1080}};
    bool hasGraphics_ = false;
    bool hasWindow_ = false;
    bool drawing_ = true;
};

inline Display& display() {
    return service<Display>();
}

}  // namespace tq
