/*
 * Builds a sphere and puts it in a new mesh, so whoever copied the earlier pointer keeps the old
 * one unchanged. `OnEnable` must come first, as `RebuildMesh` only logs an error while the pointer
 * is null.
 */
#include "terrain/builders/sphere/IcosphereMesh.h"

#include "platform/base/Log.h"
#include "terrain/builders/sphere/IcosphereBuilder.h"

namespace tq {

void IcosphereMesh::OnEnable() {
    if (!mesh_)
        mesh_ = std::make_shared<const Mesh>();
}

void IcosphereMesh::RebuildMesh() {
    if (!mesh_)
        return logError("Mesh asset is missing.");
    const IcosphereBuilder builder(subdivisionLevel_);
    const VertexCache& sphere = builder.vertexCache();
    mesh_ = std::make_shared<const Mesh>(splitVertices_ ? sphere.BuildFlatMesh() : sphere.BuildSmoothMesh());
}

}  // namespace tq
