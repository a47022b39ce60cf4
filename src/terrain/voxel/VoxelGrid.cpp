/*
 * Turns one chunk's voxels into what the player or editor sees and touches. `Refresh` drives it:
 * crossings are snapped, the surface is triangulated, its outlines are traced, and the results go
 * to colliders, depth wall, ground mesh, turf and node overlay. The map's flags are read anew on
 * each refresh, and parts that are switched off are hidden or disabled rather than destroyed.
 * `Initialize` must come first, as it sets the map and the voxels that the rest reads.
 */
#include "terrain/voxel/VoxelGrid.h"

#include "platform/physics/EdgeCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/DelaunayDemo.h"
#include "terrain/builders/ExtrudeDepthWall.h"
#include "terrain/voxel/TerrainTurf.h"
#include "terrain/voxel/VoxelMap.h"

namespace tq {
namespace {

// In voxels.
constexpr float facetScatter = 0.3f;
constexpr float markerSize = 0.1f;

/// Every tenth row and column of the overlay has larger dots, to count by.
constexpr int rulerSpacing = 10;
constexpr float rulerDotScale = 1.6f;

Color nodeColor(const Voxel& voxel) {
    return voxel.state ? Color::black() : Color::white();
}

// Takes the surface by value so that its index list can be moved instead of copied. The colours
// stay empty for the caller to fill.
Mesh sharedVertexMesh(ChunkSurface surface) {
    Mesh mesh;
    mesh.positions.reserve(surface.vertices.size());
    for (const Vec2 vertex : surface.vertices)
        mesh.positions.emplace_back(vertex, 0);
    mesh.indices = std::move(surface.triangles);
    return mesh;
}

// Gives every triangle three vertices of its own, so that neighbours can differ in colour without
// blending. Two triangles that share an edge go from 4 vertices to 6, and the indices simply count
// up.
Mesh facetedMesh(const ChunkSurface& surface, Color first, Color second, Random& random) {
    Mesh mesh;
    mesh.positions.reserve(surface.triangles.size());
    mesh.indices.reserve(surface.triangles.size());
    for (const std::uint32_t vertex : surface.triangles) {
        mesh.indices.push_back(mesh.vertexCount());
        mesh.positions.emplace_back(surface.vertices[vertex], 0);
    }
    FacetColors colors;
    colors.meshColor = first;
    colors.meshColor2 = second;
    DelaunayDemo::ColorizeMesh(mesh, colors, {}, random);
    return mesh;
}

}  // namespace

REGISTER_COMPONENT(VoxelGrid);

void VoxelGrid::fields(Fields& f) {
    FIELDS(f, front, turf, extrudeDepthWall, upsideDown, voxelColorOpaqueMaterial, voxelColorOpaqueTintedMaterial,
           NodeQuadMeshPrefab, voxelPrefab);
}

void VoxelGrid::Initialize(VoxelMap& map, IVec2 voxelsPerSide, Vec2 size, IVec2 cellInMap, std::int64_t seed) {
    map_ = map;
    cellInMap_ = cellInMap;
    seed_ = seed;
    allocate(voxelsPerSide, size);
    // Needs the voxels that `allocate` has just made.
    if (map.CreateVoxelNodeGameObject)
        createMarkers();
    refresh = true;
}

// Markers are made in the order of `voxels`, because `SetVoxelColors` pairs the two lists by
// index.
void VoxelGrid::createMarkers() {
    for (const Voxel& voxel : voxels) {
        SceneObject& marker = voxelPrefab.instantiate(&object());
        marker.setLocalPosition(Vec3(voxel.position, -0.01f));
        marker.setLocalScale(Vec3(markerSize * voxelSize));
        markers_.emplace_back(marker.get<MeshRenderer>());
    }
}

// Does nothing when the map asked for no markers, as the list is then empty.
void VoxelGrid::SetVoxelColors() const {
    for (std::size_t i = 0; i < markers_.size(); ++i)
        markers_[i]->color = nodeColor(voxels[i]);
}

void VoxelGrid::Refresh() {
    const VoxelMap& map = *map_;
    // Must precede `marchSquares`, which places vertices on the crossings as they stand.
    snapCrossings();
    ChunkSurface surface = marchSquares(*this);

    // Vertex colouring counts too, since faceted ground needs the outlines for its scatter and its
    // turf.
    const bool needsOutlines = map.GenerateColliders || map.ExtrudeDepthWalls || map.UseVertexColorization;
    const auto outlines = needsOutlines ? CalculateMeshOutlines(surface) : std::vector<VertexLoop>();
    std::vector<std::vector<Vec2>> loops;
    loops.reserve(outlines.size());
    for (const VertexLoop& outline : outlines)
        loops.push_back(OptimizeOutlineForCollider(surface, outline));

    // An empty list is how a feature is switched off: it disables the colliders from an earlier
    // refresh, and likewise hides the wall.
    setColliders(map.GenerateColliders ? loops : decltype(loops)());
    setDepthWall(map.ExtrudeDepthWalls ? loops : decltype(loops)());
    // Comes after the loops are built, because it takes the surface away.
    showGround(std::move(surface), outlines);
    refreshNodeOverlay();
    SetVoxelColors();
    refresh = inOverview = false;
}

void VoxelGrid::showGround(ChunkSurface surface, const std::vector<VertexLoop>& outlines) const {
    const VoxelMap& map = *map_;
    const auto coloring = map.UseVertexColorization ? map.coloring : GeneratedLevelColoring::DontColor;
    const bool faceted = coloring == GeneratedLevelColoring::LowPolyTwoColorsLook;
    turf->setEnabled(faceted);
    Mesh mesh;
    if (faceted) {
        // Starting again from the seed makes a refresh of unchanged voxels give the same facets
        // and turf. The order of the calls below matters too, as they share this one generator.
        Random random(seed_);
        RandomOffsetForNotEdgeVertices(surface, outlines, facetScatter * voxelSize, random);
        mesh = facetedMesh(surface, map.meshColorPair1, map.meshColorPair2, random);
        turf->setMesh(turfMesh(*this, surface, outlines, random));
    } else {
        mesh = sharedVertexMesh(std::move(surface));
        if (coloring == GeneratedLevelColoring::BaseColor)
            mesh.colors.assign(mesh.positions.size(), map.meshColor);
    }
    front->material = map.UseVertexColorization ? voxelColorOpaqueMaterial : voxelColorOpaqueTintedMaterial;
    front->setMesh(std::move(mesh));
}

void VoxelGrid::setColliders(const std::vector<std::vector<Vec2>>& loops) {
    // The pool only grows. Going from 5 loops to 3 leaves two colliders disabled, ready for reuse.
    while (colliders_.size() < loops.size())
        colliders_.emplace_back(object().add<EdgeCollider>());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (i < loops.size())
            colliders_[i]->setPoints(loops[i]);
        colliders_[i]->setEnabled(i < loops.size());
    }
}

// Outlines keep the ground on their right, so the rim of a piece of ground runs clockwise and a
// hole the other way, which selects the `upsideDown` frame. The old outlines are cleared even when
// no wall is built.
void VoxelGrid::setDepthWall(const std::vector<std::vector<Vec2>>& loops) {
    ExtrudeDepthWall& wall = *extrudeDepthWall;
    wall.object().setActive(!loops.empty());
    wall.outlinesPointsInfos.clear();
    for (const std::vector<Vec2>& loop : loops)
        wall.outlinesPointsInfos.push_back(
            {ExtrudeDepthWall::PolygonIsClockwise(loop) ? Ref(object()) : upsideDown, false, loop});
    if (!loops.empty())
        wall.CreateWallMesh();
}

void VoxelGrid::showDetail(bool ground, float nodeOpacity) const {
    front->setEnabled(ground);
    // The overlay exists only after a refresh that asked for it.
    if (nodeOverlay_) {
        nodeOverlay_->color.a = nodeOpacity;
        nodeOverlay_->setEnabled(nodeOpacity > 0);
    }
}

void VoxelGrid::refreshNodeOverlay() {
    const VoxelMap& map = *map_;
    // Switches the object, while `showDetail` switches the renderer, so the overlay shows only if
    // both are on.
    if (nodeOverlay_)
        nodeOverlay_->object().setActive(map.CreateVoxelNodeMesh);
    if (!map.CreateVoxelNodeMesh)
        return;
    if (!nodeOverlay_)
        nodeOverlay_ = NodeQuadMeshPrefab.instantiate(&object()).get<MeshRenderer>();

    Mesh dots;
    for (int y = 0; y < resolution.y; ++y) {
        for (int x = 0; x < resolution.x; ++x) {
            // Nodes are counted across the whole map, so the ruler runs on from chunk to chunk.
            // With 8 voxels per side, the second chunk starts at node 8 and its column 2 is node
            // 10, which gets larger dots.
            const IVec2 node = firstNode() + IVec2(x, y);
            const bool onRuler = node.x % rulerSpacing == 0 || node.y % rulerSpacing == 0;
            const float half = (onRuler ? rulerDotScale : 1) * map.NodeQuadSize * voxelSize / 2;
            const std::uint32_t first = dots.vertexCount();
            for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
                dots.addVertex(Vec3(at(x, y).position + corner * half, 0), nodeColor(at(x, y)));
            dots.addQuad(first, first + 1, first + 2, first + 3);
        }
    }
    nodeOverlay_->setMesh(std::move(dots));
}

}  // namespace tq
