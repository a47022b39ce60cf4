#pragma once

#include "platform/render/MeshRenderer.h"

namespace tq {

/// The mesh that an object shows, which must exist.
inline const Mesh& shownMesh(const SceneObject& object) {
    const MeshPtr& mesh = object.get<MeshRenderer>().mesh();
    if (!mesh)
        fail("{} shows no mesh", object.path());
    return *mesh;
}

/// The area of the triangles as seen from the front; those that run counter-clockwise count against it.
inline float clockwiseArea(const Mesh& mesh) {
    float twice = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(mesh.positions[mesh.indices[i + k]]); };
        twice += cross(corner(2) - corner(0), corner(1) - corner(0));
    }
    return twice / 2;
}

}  // namespace tq
