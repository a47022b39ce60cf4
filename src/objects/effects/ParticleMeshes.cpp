/*
 * Two components here replace the mesh of the particle system on their own object. One chooses
 * between two discs that are built once and then shared, while the other builds a cube of its own
 * and writes the face colours into the mesh channels.
 */
#include "objects/effects/ParticleMeshes.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/CircleMeshScript.h"

namespace tq {
namespace {

MeshPtr makeCircle(float centerAlpha, float edgeAlpha) {
    constexpr int rimPoints = 60;
    return std::make_shared<const Mesh>(
        CircleMeshScript::MakeCircle(rimPoints, 1, centerAlpha, edgeAlpha, false, true));
}

}  // namespace

REGISTER_COMPONENT(SetCircleMeshToParticle);
REGISTER_COMPONENT(LandingParticleColorizeCube3D);

void SetCircleMeshToParticle::fields(Fields& f) {
    FIELDS(f, circleMeshType);
}

void SetCircleMeshToParticle::SetCircleMeshToParticleSystem() const {
    // Checked first, because the choice below would take an unknown value for a soft outside.
    if (!isNamedValue(circleMeshType))
        fail("circleMeshType: {}", enumName(circleMeshType));
    // Both discs are built at the first call, whichever is wanted, and kept for later calls. An
    // alpha of 0 in the middle and 1 at the rim makes the soft inside.
    static const MeshPtr softInside = makeCircle(0, 1);
    static const MeshPtr softOutside = makeCircle(1, 0);
    object().get<ParticleSystem>().mesh =
        circleMeshType == CircleMeshType::TransparentInside ? softInside : softOutside;
}

void LandingParticleColorizeCube3D::fields(Fields& f) {
    FIELDS(f, frontColor, backColor, leftColor, rightColor, topColor, bottomColor);
}

Color LandingParticleColorizeCube3D::colorOfVertex(std::size_t index) const {
    // The order of `cubeMesh`, two vertices at a time.
    const std::array pairs{backColor,   backColor,   topColor,  frontColor, topColor,   frontColor,
                           bottomColor, bottomColor, leftColor, leftColor,  rightColor, rightColor};
    // Vertices 4 and 5 both give pair 2, the top colour. The 12 pairs cover 24 vertices, and any
    // beyond them turn white.
    return index / 2 < pairs.size() ? pairs[index / 2] : Color::white();
}

void LandingParticleColorizeCube3D::start() {
    if (!cubeMesh)
        cubeMesh = tq::cubeMesh();
    // The colours go into a new mesh, since the source mesh may be in use elsewhere.
    Mesh cube;
    cube.positions = cubeMesh->positions;
    cube.indices = cubeMesh->indices;
    for (std::size_t i = 0; i < cube.positions.size(); ++i) {
        const Color color = colorOfVertex(i);
        // A channel entry holds three numbers, so the four parts of a colour are split over two
        // channels and the third number stays 0.
        cube.channels[0].emplace_back(color.r, color.g, 0);
        cube.channels[1].emplace_back(color.b, color.a, 0);
    }
    object().get<ParticleSystem>().mesh = std::make_shared<const Mesh>(std::move(cube));
}

}  // namespace tq
