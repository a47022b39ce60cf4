#pragma once

#include "terrain/builders/MeshBuilder.h"

#include <span>

namespace tq {

/// A silhouette: fills the outline of its object's polygon collider, and then switches the collider off.
class PolygonMesh : public MeshBuilder {
public:
    MaterialPtr material;  ///< Blends "_Color" to "_Color2" upwards. It is not copied: all who share it change colour.
    Color topColor;
    Color bottomColor;
    Mesh msh;

    void ProcessMeshCreation();

    /// Appends the fill of a further outline, and shows the result.
    void AddPointsToMesh(std::span<const Vec2> vertices2D, Vec3 posShift);
    void SetColors();

    void fields(Fields& f) override;

private:
    void awake() override { ProcessMeshCreation(); }
};

}  // namespace tq
