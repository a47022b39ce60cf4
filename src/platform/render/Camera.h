#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/FieldText.h"
#include "platform/scene/Signal.h"

namespace tq {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }

    /// Where its line meets the plane at this z; the origin when it runs along that plane.
    Vec3 atZ(float z) const { return direction.z == 0 ? origin : at((z - origin.z) / direction.z); }
};

/// Shows the scene from its object, looking along +z. Screen points are pixels of the render size, from the lower left.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< Degrees from the lower edge to the upper one, in perspective.
    float nearClip = 0.3f;
    float farClip = 2000;

    /// A camera that does not clear draws over the earlier ones and their image passes, without antialiasing.
    bool clears = true;
    Color backgroundColor = Color::black();
    LayerMask cullingMask = LayerMask::all();
    float depth = 0;                 ///< Cameras draw in rising order of it.
    bool allowAntialiasing = true;   ///< At the display's level.
    RenderTexturePtr targetTexture;  ///< Null for the screen.

    /// Sent in frames that are drawn: before the camera reads its settings, and between its scene and its image passes.
    Signal<> onPreRender;
    Signal<> onPostRender;

    /// The enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    /// Takes the other's settings, but not its pose or its handlers.
    void copyFrom(const Camera& other);

    /// Of the target texture, or else of the screen.
    IVec2 pixelSize() const;
    float aspect() const;

    /// From the world to clip space.
    Mat4 viewProjection() const;

    /// The result's z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 worldPoint) const;
    Ray screenPointToRay(Vec2 screenPoint) const;

    /// The point of the plane at `worldZ` that shows at this screen point.
    Vec3 screenToWorld(Vec2 screenPoint, float worldZ = 0) const { return screenPointToRay(screenPoint).atZ(worldZ); }

    /// The part of the plane at `worldZ` that an unturned camera sees.
    Rect visibleRect(float worldZ = 0) const;

    void fields(Fields& f) override;

private:
    friend class RenderSystem;

    void onEnable() override;
    void onDisable() override;

    /// Half the size of the view at a distance in front of the camera.
    Vec2 halfExtent(float distance) const;

    // For `RenderSystem`: the fingerprint of what it drew in the last frame, or 0, that of its view and passes alone,
    // and the revision of its target texture after it drew into it.
    std::uint64_t drawn_ = 0;
    std::uint64_t drawnSettings_ = 0;
    std::uint64_t drawnRevision_ = 0;
};

}  // namespace tq
