#pragma once

#include "terrain/builders/MeshBuilder.h"

#include <span>

namespace tq {

/// Draws its object's polygon or box collider as a flat fill, a jagged band along its outline, or both.
class PolygonMeshExtrude : public MeshBuilder {
public:
    enum class ExtrudeAlgorithms { UsualRandom, EachSecondZero };

    MaterialPtr material;  ///< Not copied.
    float extrudeMin = 0;  ///< How far a spike reaches to either side.
    float extrudeMax = 0.2f;
    float distanceMin = 0.2f;  ///< Between spikes.
    float distanceMax = 0.5f;
    bool extrudeMesh = true;
    bool createBasicMesh = true;
    bool colorEachTriangleRandomColorOfTwo = false;
    Color meshColor = Color::clear();
    Color meshColor2 = Color::clear();
    ExtrudeAlgorithms extrudeAlgorithm = ExtrudeAlgorithms::UsualRandom;

    void ProcessMeshCreation();
    Mesh CreateExtrudeMesh(std::span<const Vec2> poly) const;
    static Mesh CreateMesh(std::span<const Vec2> vertices2D, Vec3 posShift = {});
    static Mesh combineMeshes(std::span<const Mesh> meshes);

    void fields(Fields& f) override;

private:
    void awake() override { ProcessMeshCreation(); }
    void addSpikes(Mesh& band, Vec2 from, Vec2 to) const;
};

}  // namespace tq
