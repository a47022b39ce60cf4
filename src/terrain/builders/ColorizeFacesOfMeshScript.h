#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "terrain/builders/FacetColors.h"

namespace tq {

/// Gives all the triangles of a mesh that face one way one colour. The tints of `FacetColors` play no part.
class ColorizeFacesOfMeshScript : public Component, public FacetColors {
public:
    using ColorizeMeshMode = ColorizeMode;

    struct FaceGroup {
        Vec3 normal;
        std::vector<std::uint32_t> vertices;
    };

    MeshPtr mesh;                         ///< Null means the renderer's. It is left as it is; the renderer gets a copy.
    std::vector<FaceGroup> faceVertsDic;  ///< Empty between runs.
    MaterialPtr material;
    bool DoNotCreateNewMaterialInstance = false;
    float epsilon = 0.001f;

    void ColorizeMesh();
    static Vec3 CalculateNormalOfTriangle(Vec3 point1, Vec3 point2, Vec3 point3);
    void AddNormalToDictionary(Vec3 normal, std::uint32_t index1, std::uint32_t index2, std::uint32_t index3);

    /// Whether no component differs by more than `epsilon`.
    bool CompareVector3(Vec3 v1, Vec3 v2) const;

    void fields(Fields& f) override;

private:
    void awake() override { ColorizeMesh(); }
};

}  // namespace tq
