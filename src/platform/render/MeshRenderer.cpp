/*
 * Draws a shared mesh at its object's pose and answers culling and ordering questions about it.
 * What depends on the mesh alone, its local bounds and whether its vertex colours are opaque, is
 * worked out once in `setMesh`; world bounds follow on demand and are kept until the transform
 * changes. The built-in quad and cube are made on first use and shared from then on.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// World units. Anything thinner counts as flat.
constexpr float thinnestBody = 0.02f;

Mesh makeQuad() {
    Mesh mesh;
    mesh.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.addQuad(0, 1, 2, 3);
    return mesh;
}

Mesh makeCube() {
    struct Face {
        Vec3 turn;  ///< Takes the near face to this one.
        std::array<std::uint32_t, 4> vertices;
    };
    const Face faces[] = {{{0, 180, 0}, {0, 1, 2, 3}},    {{90, 0, 0}, {4, 5, 8, 9}},
                          {{0, 0, 0}, {6, 7, 10, 11}},    {{-90, 0, 0}, {12, 13, 14, 15}},
                          {{0, 90, 0}, {16, 17, 18, 19}}, {{0, -90, 0}, {20, 21, 22, 23}}};
    const Mesh quad = makeQuad();
    Mesh mesh;
    mesh.positions.resize(24);
    mesh.uvs.resize(24);
    for (const auto& [turn, vertices] : faces) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec3 turned = rotationFromEuler(turn) * (quad.positions[corner] - Vec3(0, 0, 0.5f));
            // Taking the sign drops the rounding of the rotation, so corners of neighbouring faces
            // match exactly. For the first face, corner 0 goes from (-0.5, -0.5, -0.5) to (0.5,
            // -0.5, 0.5), which becomes vertex 0.
            mesh.positions[vertices[corner]] = glm::sign(turned) * 0.5f;
            mesh.uvs[vertices[corner]] = quad.uvs[corner];
        }
        mesh.addQuad(vertices[0], vertices[1], vertices[2], vertices[3]);
    }
    return mesh;
}

enum class BuiltInMesh { quad, cube };

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

MeshPtr quadMesh() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(makeQuad());
    return mesh;
}

MeshPtr cubeMesh() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(makeCube());
    return mesh;
}

MeshRenderer& MeshRenderer::on(SceneObject& object) {
    auto* existing = object.find<MeshRenderer>();
    return existing ? *existing : object.add<MeshRenderer>();
}

void MeshRenderer::fields(Fields& f) {
    Renderer::fields(f);
    std::optional<BuiltInMesh> builtIn;
    f("mesh", builtIn);
    if (builtIn)
        setMesh(builtIn == BuiltInMesh::quad ? quadMesh() : cubeMesh());
}

void MeshRenderer::setMesh(MeshPtr mesh) {
    // Checked before anything is assigned, so a throw leaves the former mesh and its derived
    // values in place.
    if (mesh)
        mesh->check();
    mesh_ = std::move(mesh);
    localBounds_ = mesh_ ? mesh_->bounds() : Bounds();
    // True for a mesh without vertex colours, false without a mesh, which keeps `isSolidBody`
    // false too.
    opaqueColors_ = mesh_ && std::ranges::all_of(mesh_->colors, [](const Color& c) { return c.a >= 1; });
    // The transform may not have changed, so without this `worldBounds` would go on returning the
    // box of the former mesh.
    boundsVersion_.reset();
}

Bounds MeshRenderer::worldBounds() const {
    // Such a shader moves the vertices, and is trusted to keep them within a few times the mesh's size.
    if (material && material->objectSpace)
        return localBounds_.grown(localBounds_.size() * 2.f).transformed(object().worldMatrix());

    if (const std::uint32_t version = object().transformVersion(); version != boundsVersion_) {
        worldBounds_ = localBounds_.transformed(object().worldMatrix());
        boundsVersion_ = version;
    }
    return worldBounds_;
}

bool MeshRenderer::isSolidBody() const {
    if (!opaqueColors_ || texture || color.a < 1 || worldBounds().size().z < thinnestBody)
        return false;
    if (!material || material->blend == Blend::Opaque)
        return true;
    // An alpha-blended material hides what is behind it only with a full tint and no texture,
    // whose texels could be transparent.
    return material->blend == Blend::Alpha && material->tint().a >= 1 && !material->texture();
}

void MeshRenderer::draw(Painter& painter) {
    painter.mesh(*mesh_, object().worldMatrix(), paint(texture.get()));
}

}  // namespace tq
