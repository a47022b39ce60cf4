#pragma once

#include "terrain/builders/MeshBuilder.h"

#include <span>

namespace tq {

class EdgeCollider;
class PolygonCollider;

/// Gives flat outlines a wall that leads away from the viewer, shaded by the way each edge faces.
///
///     <ExtrudeDepthWall generateMeshOnStart="true" WallDepth="8">
///       <outlinesInfos polygon=".."/>
///     </ExtrudeDepthWall>
///
/// The wall is this object's mesh, so it needs an object of its own beside the one that shows the front.
class ExtrudeDepthWall : public CachingMeshBuilder {
public:
    struct PolygonExtrudeInfo {
        Ref<PolygonCollider> polygon;
        bool inverseTriangles = false;

        void fields(Fields& f);
    };

    struct EdgeExtrudeInfo {
        Ref<EdgeCollider> edgeCollider;
        bool inverseTriangles = false;

        void fields(Fields& f);
    };

    struct PointsInfo {
        Ref<SceneObject> transform;  ///< Says which way is up. Null is the wall's own object.
        bool inverseTriangles = false;
        std::vector<Vec2> points;

        void fields(Fields& f);
    };

    std::vector<PolygonExtrudeInfo> outlinesInfos;
    std::vector<EdgeExtrudeInfo> outlinesEdgeInfos;
    std::vector<PointsInfo> outlinesPointsInfos;
    float WallDepth = 5;
    Color topColor = Color::white();      ///< Of a face that looks straight up.
    Color bottomColor{0.5f, 0.5f, 0.5f};  ///< Of one that looks straight down.
    bool generateMeshOnStart = false;
    MeshPtr wallMesh;

    void CreateWallMesh();
    void SetMeshToMeshRenderer() { showWithMaterial(wallMesh); }

    /// Appends a quad for each edge, the closing one included. The points go in as they are; `frame` only shades.
    void ProcessPoints(Mesh& mesh, std::span<const Vec2> points, const SceneObject& frame, bool inverseTriangles) const;

    /// True for an outline without area too.
    static bool PolygonIsClockwise(std::span<const Vec2> points);

    void fields(Fields& f) override;

private:
    void awake() override;
};

/// How far an outward normal has turned from straight down (0) to straight up (1).
float upwardness(Vec2 normal);

}  // namespace tq
