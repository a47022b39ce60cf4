/*
 * Resizes a landing platform and all that hangs on its size: collider outline, meshes, optional
 * trim and the particle zone on its upper edge. The overload with arguments stores the size and
 * calls the other, which can also be called alone to apply the stored one.
 */
#include "editor/objects/EditorGeneratorLandingSizeScript.h"

#include "objects/effects/ParticleSystemExtension.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/DelaunayDemo.h"
#include "terrain/builders/ExtrudeDepthWall.h"

namespace tq {
namespace {

constexpr float motesDepth = 1.5f;
constexpr float motesPerUnit = 2;  ///< In each second.

}  // namespace

REGISTER_COMPONENT(EditorGeneratorLandingSizeScript);

void EditorGeneratorLandingSizeScript::fields(Fields& f) {
    FIELDS(f, polygonCollider, delaunayDemo, extrudeDepthWall, landingParticleLandingBoxCollider, landingParticleSystem,
           trim, Width, Height);
}

void EditorGeneratorLandingSizeScript::SetSize(float width, float height) {
    Width = width;
    Height = height;
    SetSize();
}

void EditorGeneratorLandingSizeScript::SetSize() {
    const Vec2 half(Width / 2, Height / 2);
    // Clockwise from the upper left, around the object's own centre. For 12 by 4 the corners are
    // (-6, 2), (6, 2), (6, -2) and (-6, -2).
    polygonCollider->setPoints({{-half.x, half.y}, half, {half.x, -half.y}, -half});
    delaunayDemo->ProcessMeshCreation();
    extrudeDepthWall->CreateWallMesh();
    if (trim)
        trim->setLocalScale(Vec2(Width, Height));

    BoxCollider& zone = *landingParticleLandingBoxCollider;
    zone.object().setLocalPosition(Vec3(0, half.y, motesDepth));
    // Only the width follows the platform; the zone keeps its height.
    zone.setSize({Width, zone.size().y});
    // Grows with the width to keep the density even: a width of 12 gives 24 a second.
    ParticleSystemExtension::SetEmissionRate(*landingParticleSystem, motesPerUnit * Width);
    ParticleSystemExtension::SetShapeWidth(*landingParticleSystem, Width);
}

}  // namespace tq
