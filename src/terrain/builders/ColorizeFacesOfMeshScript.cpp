/*
 * Groups a mesh's triangles by the direction they face and paints each group with one picked
 * colour. `ColorizeMesh` copies the geometry, files every triangle under its normal through
 * `AddNormalToDictionary`, colours the vertices of each group, and hands the copy to the renderer.
 * The groups are scratch data, emptied before and after use.
 */
#include "terrain/builders/ColorizeFacesOfMeshScript.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/MeshBuilder.h"

namespace tq {

REGISTER_COMPONENT(ColorizeFacesOfMeshScript);

void ColorizeFacesOfMeshScript::fields(Fields& f) {
    colorFields(f);
    FIELDS(f, material, DoNotCreateNewMaterialInstance, epsilon);
}

void ColorizeFacesOfMeshScript::ColorizeMesh() {
    if (colorizeMode == ColorizeMode::DontColor)
        return;
    // The renderer's mesh is remembered in `mesh`, so a later run starts from the original and not
    // from the coloured copy set below.
    if (const auto* renderer = object().find<MeshRenderer>(); renderer && !mesh)
        mesh = renderer->mesh();
    if (!mesh)
        return;

    const FacetPicker picker(*this);
    // Only positions and indices are taken over; other vertex data of the source does not reach
    // the copy.
    Mesh colored{.positions = mesh->positions, .indices = mesh->indices};
    faceVertsDic.clear();
    for (std::size_t t = 0; t < colored.triangleCount(); ++t) {
        const std::uint32_t* corner = &colored.indices[3 * t];
        const auto& at = colored.positions;
        AddNormalToDictionary(CalculateNormalOfTriangle(at[corner[0]], at[corner[1]], at[corner[2]]), corner[0],
                              corner[1], corner[2]);
    }
    // Vertices that belong to no triangle stay transparent.
    colored.colors.assign(colored.positions.size(), Color::clear());
    for (const FaceGroup& group : std::exchange(faceVertsDic, {})) {
        const Color color = picker.next(effectsRandom());
        // A vertex shared between groups keeps the colour of the group that comes last.
        for (const std::uint32_t vertex : group.vertices)
            colored.colors[vertex] = color;
    }

    MeshRenderer& renderer = MeshRenderer::on(object());
    renderer.setMesh(std::move(colored));
    assignMaterial(renderer, material, DoNotCreateNewMaterialInstance);
}

Vec3 ColorizeFacesOfMeshScript::CalculateNormalOfTriangle(Vec3 point1, Vec3 point2, Vec3 point3) {
    // The corner order decides the sign: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping the
    // last two gives (0,0,-1). Opposite sides therefore land in different groups.
    return normalized(glm::cross(point2 - point1, point3 - point1));
}

void ColorizeFacesOfMeshScript::AddNormalToDictionary(Vec3 normal, std::uint32_t index1, std::uint32_t index2,
                                                      std::uint32_t index3) {
    // The first group within tolerance wins, and it keeps the normal of its first triangle, so its
    // direction does not drift as more are added. The search is linear in the number of groups.
    const auto match =
        std::ranges::find_if(faceVertsDic, [&](const auto& g) { return CompareVector3(g.normal, normal); });
    FaceGroup& group = match != faceVertsDic.end() ? *match : faceVertsDic.emplace_back(FaceGroup{normal});
    group.vertices.insert(group.vertices.end(), {index1, index2, index3});
}

bool ColorizeFacesOfMeshScript::CompareVector3(Vec3 v1, Vec3 v2) const {
    // With the default tolerance, a difference of 0.0005 in one component still matches and 0.002
    // does not.
    return glm::all(glm::lessThanEqual(glm::abs(v1 - v2), Vec3(epsilon)));
}

}  // namespace tq
