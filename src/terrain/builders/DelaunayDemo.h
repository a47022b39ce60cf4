#pragma once

#include "platform/geometry/Delaunay.h"
#include "platform/scene/Signal.h"
#include "terrain/builders/FacetColors.h"
#include "terrain/builders/MeshBuilder.h"
#include "terrain/builders/UPolygon.h"

namespace tq {

class EdgeCollider;
class PolygonCollider;

/// Fills the outlines of colliders, less their holes, with flat-coloured triangles. The shape repeats for a `seed`;
/// the colours, whose fields are those of `FacetColors`, differ from build to build.
///
///     <PolygonCollider points="0 0, 9 0, 9 4, 0 4"/>
///     <DelaunayDemo outlines="." IgnoreOutlineLocalPosition="true" boxDistance="2" meshColor="#4B5568"/>
class DelaunayDemo : public CachingMeshBuilder, public FacetColors {
public:
    std::vector<Ref<PolygonCollider>> outlines;
    std::vector<Ref<EdgeCollider>> outlinesEdgeColliders;
    std::vector<Ref<PolygonCollider>> holes;
    std::vector<Ref<EdgeCollider>> holesEdgeColliders;

    /// For polygons on this very object. Without it they are moved by their object's local pose, as suits children.
    bool IgnoreOutlineLocalPosition = false;

    float AdditionalPointsDistance = 0;  ///< Spacing of extra points along edges; 0 adds none.
    float boxDistance = 1;               ///< Spacing of the grid of inner points; 0 adds none.
    float circleDistance = 0.7f;         ///< How far each strays from the grid; 0 adds none.
    std::string seed = "0";
    bool setBarycentricUVs = false;
    bool setUVsForGradient = false;
    bool NotProccessMeshCreationOnStart = false;

    // From the last build.
    MeshPtr mesh;
    InputGeometry geometry;
    Triangulation meshRepresentation;
    std::vector<UPolygon> outlinePolygons;       ///< Polygons first, then edges; with the extra points.
    std::vector<UPolygon> outlinePolygonsBasic;  ///< The same without them.
    std::vector<UPolygon> holePolygons;
    std::optional<Rect> borders;

    Signal<> onMeshGenerated;  ///< Not sent for a mesh from the cache.

    void ProcessMeshCreation();
    void SetMeshToMeshRenderer() { showWithMaterial(mesh); }
    void CheckBounds(Vec2 point);

    /// Colours a mesh whose triangles own their vertices, in order. The gradients span `bounds`.
    static void ColorizeMesh(Mesh& mesh, const FacetColors& colors, const Rect& bounds, Random& random);

    void fields(Fields& f) override;

private:
    void awake() override;
    void gatherRings(Random& random);
    Outline placed(const PolygonCollider& polygon) const;
    Outline withExtraPoints(const Outline& ring, Random& random) const;
    void scatterInnerPoints(Random& random);
    Mesh makeFacets() const;
};

}  // namespace tq
