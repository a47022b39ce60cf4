#pragma once

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/system/Display.h"
#include "platform/system/OffscreenGraphics.h"
#include "support/SceneTest.h"

namespace tq {

/// Within a few steps of 8-bit colour on red, green and blue.
MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::length(Vec3(arg.r, arg.g, arg.b) - Vec3(red, green, blue)) < 0.025f;
}

/// The most that a pixel of one picture differs from the same pixel of the other, in steps of 8-bit colour.
inline int largestDifference(const Bitmap& first, const Bitmap& second) {
    int largest = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i)
        largest = std::max(largest, colorDifference(first.pixels[i], second.pixels[i]));
    return largest;
}

/// A scene that is really drawn, into a window of 100 x 100 pixels. Its camera sees -10..10 on both axes at z = 0,
/// in perspective too.
class PictureTest : public SceneTest {
protected:
    PictureTest() {
        display().setDrawableSize({100, 100});
        display().setDrawing(false);
        useOffscreenGraphics();
    }

    /// What shows now at a point of the plane z = 0.
    Color colorAt(float x, float y) {
        const Bitmap picture = renderSystem().captureFrame();
        const IVec2 pixel = (Vec2(x, y) + 10.f) / 20.f * Vec2(picture.size);
        return picture.colorAt(pixel.x, pixel.y);
    }

    Camera& camera = spawn(R"(<object name="Camera" tag="MainCamera" position="0 0 -10">
                                <Camera orthographicSize="10" fieldOfView="90"/>
                              </object>)")
                         .get<Camera>();
};

}  // namespace tq
