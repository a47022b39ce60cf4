/*
 * Rebuilds its nine quads from border, size and margin at the start, on every update and in each
 * setter. `sliceGrid` supplies the vertices, and the caller adds the triangles.
 */
#include "terrain/builders/SlicedMesh.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(SlicedMesh);

void SlicedMesh::fields(Fields& f) {
    f("Border", border_);
    f("Width", width_);
    f("Height", height_);
    f("Margin", margin_);
}

void SlicedMesh::change(float& measure, float value) {
    measure = value;
    CreateSlicedMesh();
}

void SlicedMesh::CreateSlicedMesh() {
    // A border of 0.1 on a width of 1 cuts at 0, 0.1, 0.9 and 1.
    const auto cut = [](float border, float whole) { return Vec4(0, border, whole - border, whole); };
    Mesh mesh = sliceGrid(cut(border_, width_), cut(border_, height_), cut(margin_, 1));
    for (const std::uint32_t k : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        mesh.addQuad(k, k + 4, k + 5, k + 1);
    MeshRenderer::on(object()).setMesh(std::move(mesh));
}

// A vertex's index is column + 4 * row; callers that join k to k + 1, k + 4 and k + 5 rely on
// this.
Mesh sliceGrid(Vec4 columns, Vec4 rows, Vec4 cuts) {
    Mesh mesh;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh.positions.emplace_back(columns[column], rows[row], 0);
            mesh.uvs.emplace_back(cuts[column], cuts[row]);
        }
    }
    return mesh;
}

}  // namespace tq
