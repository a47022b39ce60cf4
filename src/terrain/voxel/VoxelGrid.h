#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "terrain/voxel/SurfaceOutlines.h"
#include "terrain/voxel/VoxelBlock.h"

namespace tq {

class EdgeCollider;
class ExtrudeDepthWall;
class MeshRenderer;
class VoxelMap;

/// One chunk of a `VoxelMap`. It turns its voxels into a mesh and, as the map's flags ask, into colliders, a depth
/// wall and the editor's node overlay.
class VoxelGrid : public Component, public VoxelBlock {
public:
    Ref<MeshRenderer> front;  ///< Shows the ground.
    Ref<MeshRenderer> turf;   ///< Shows the rim on top of faceted ground.
    Ref<ExtrudeDepthWall> extrudeDepthWall;
    Ref<SceneObject> upsideDown;  ///< The frame for the wall of a hole, whose floor would else be shaded as a roof.
    MaterialPtr voxelColorOpaqueMaterial;        ///< For a mesh with vertex colours.
    MaterialPtr voxelColorOpaqueTintedMaterial;  ///< For one without.
    Template NodeQuadMeshPrefab;
    Template voxelPrefab;
    bool inOverview = false;  ///< The `VoxelOverview` has seen the last refresh.

    /// Makes the voxels, and leaves the chunk flagged for a refresh. The same `seed` gives the same facets.
    void Initialize(VoxelMap& map, IVec2 voxelsPerSide, Vec2 size, IVec2 cellInMap, std::int64_t seed);
    void Refresh();

    /// Whether the ground's mesh is drawn, and how strongly (0..1) the node overlay is.
    void showDetail(bool ground, float nodeOpacity) const;

    /// Where its lower left voxel lies in the map.
    IVec2 firstNode() const { return cellInMap_ * resolution; }

    void fields(Fields& f) override;

private:
    void createMarkers();
    void SetVoxelColors() const;
    void showGround(ChunkSurface surface, const std::vector<VertexLoop>& outlines) const;
    void setColliders(const std::vector<std::vector<Vec2>>& loops);
    void setDepthWall(const std::vector<std::vector<Vec2>>& loops);
    void refreshNodeOverlay();

    Ref<VoxelMap> map_;
    IVec2 cellInMap_;
    std::int64_t seed_ = 0;
    std::vector<Ref<MeshRenderer>> markers_;
    std::vector<Ref<EdgeCollider>> colliders_;  ///< Spare ones are disabled.
    Ref<MeshRenderer> nodeOverlay_;
};

}  // namespace tq
