#pragma once

#include "platform/render/Renderer.h"

namespace tq {

/// Draws a mesh at its object's pose. In scene files `mesh` may be "quad" or "cube", each one unit across.
class MeshRenderer : public Renderer {
public:
    TexturePtr texture;  ///< Takes the place of the material's "_MainTex" for this renderer.

    /// The first one on the object, which gets one if it has none.
    static MeshRenderer& on(SceneObject& object);

    /// Null when there is none.
    const MeshPtr& mesh() const { return mesh_; }

    /// Both throw for a mesh that fails `Mesh::check`.
    void setMesh(MeshPtr mesh);
    void setMesh(Mesh mesh) { setMesh(std::make_shared<const Mesh>(std::move(mesh))); }

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    bool isSolidBody() const override;
    void fields(Fields& f) override;

private:
    MeshPtr mesh_;
    Bounds localBounds_;
    bool opaqueColors_ = true;
    mutable Bounds worldBounds_;
    mutable std::optional<std::uint32_t> boundsVersion_;  ///< The transform for which `worldBounds_` holds.
};

/// Centred, one unit across, facing the camera.
MeshPtr quadMesh();

/// Centred, one unit across, with 24 vertices: 0-3 the far face, 4 5 8 9 the top, 6 7 10 11 the near face,
/// 12-15 the bottom, 16-19 the left and 20-23 the right.
MeshPtr cubeMesh();

}  // namespace tq
