/*
 * Fills the collider's points with triangles, shows them and tints the shared material. The
 * collider is switched off last, after its points have been read.
 */
#include "terrain/builders/PolygonMesh.h"

#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/MeshUtilities.h"

namespace tq {

REGISTER_COMPONENT(PolygonMesh);

void PolygonMesh::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, material, topColor, bottomColor);
}

void PolygonMesh::ProcessMeshCreation() {
    auto& polygon = object().get<PolygonCollider>();
    msh.clear();
    AddPointsToMesh(polygon.points(), {});
    SetColors();
    polygon.setEnabled(false);
}

void PolygonMesh::AddPointsToMesh(std::span<const Vec2> vertices2D, Vec3 posShift) {
    // Adds to what `msh` already holds; `ProcessMeshCreation` clears it first, so a repeated call
    // starts afresh.
    msh.append(fillMesh(vertices2D, posShift));
    assignMaterial(show(msh), material, true);
}

void PolygonMesh::SetColors() {
    if (!material)
        return;
    material->setColor("_Color2", topColor);
    material->setColor("_Color", bottomColor);
}

}  // namespace tq
