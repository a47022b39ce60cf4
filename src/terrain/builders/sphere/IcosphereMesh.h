#pragma once

#include "platform/render/Mesh.h"

namespace tq {

/// Keeps one sphere mesh for many renderers.
class IcosphereMesh {
public:
    explicit IcosphereMesh(int subdivisionLevel = 1, bool splitVertices = true)
        : subdivisionLevel_(subdivisionLevel), splitVertices_(splitVertices) {}

    int subdivisionLevel() const { return subdivisionLevel_; }

    /// Whether each triangle has vertices of its own, for flat shading.
    bool splitVertices() const { return splitVertices_; }

    /// Null before `OnEnable`, and empty before `RebuildMesh`.
    const MeshPtr& sharedMesh() const { return mesh_; }

    void OnEnable();
    void RebuildMesh();

private:
    int subdivisionLevel_;
    bool splitVertices_;
    MeshPtr mesh_;
};

}  // namespace tq
