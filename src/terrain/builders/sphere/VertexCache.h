#pragma once

#include "platform/render/Mesh.h"

namespace tq {

/// Indexed triangles that can be laid out for flat shading, for smooth shading, or as lines.
class VertexCache {
public:
    using Indices = std::vector<std::uint32_t>;

    struct IndexedTriangle {
        int i1, i2, i3;
    };

    struct RawTriangle {
        Vec3 v1, v2, v3;
    };

    /// Two indices for each line.
    struct LineMesh {
        std::vector<Vec3> positions;
        Indices indices;
    };

    std::vector<Vec3> vertices;
    std::vector<IndexedTriangle> triangles;

    int AddVertex(Vec3 v);
    void AddTriangle(int i1, int i2, int i3) { triangles.push_back({i1, i2, i3}); }
    void AddTriangle(Vec3 v1, Vec3 v2, Vec3 v3);

    /// The first vertex within about 0.03 of `v`, or -1.
    int LookUpVertex(Vec3 v) const;
    int LookUpOrAddVertex(Vec3 v);

    std::vector<RawTriangle> GetRawTriangleEnumerator() const;

    std::vector<Vec3> MakeVertexArrayForFlatMesh() const;
    Indices MakeIndexArrayForFlatMesh() const;
    std::vector<Vec3> MakeVertexArrayForSmoothMesh() const { return vertices; }
    Indices MakeIndexArrayForSmoothMesh() const;
    std::vector<Vec3> MakeVertexArrayForLineMesh() const { return vertices; }

    /// An edge between two triangles occurs twice.
    Indices MakeIndexArrayForLineMesh() const;

    // The first of a mesh's `channels` holds its normals.
    Mesh BuildFlatMesh() const;
    Mesh BuildSmoothMesh() const;
    LineMesh BuildLineMesh() const { return {MakeVertexArrayForLineMesh(), MakeIndexArrayForLineMesh()}; }
};

}  // namespace tq
