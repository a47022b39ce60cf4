/*
 * Builds a disc as a triangle fan around a centre vertex and shows it. The static `MakeCircle`
 * only produces a mesh; the overload with a point count shows one of radius 0.5 and tints its
 * material, and the one without arguments, which runs on waking, adds the optional colour
 * override.
 */
#include "terrain/builders/CircleMeshScript.h"

#include "core/GameController.h"
#include "objects/sky/SunScript.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/outline/Outlines.h"

namespace tq {

REGISTER_COMPONENT(CircleMeshScript);

void CircleMeshScript::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, numberOfVertices, centerAlpha, edgeAlpha, material, overrideMaterialColor, materialColor);
}

Mesh CircleMeshScript::MakeCircle(int numOfPoints, float radius, float centerAlpha, float edgeAlpha, bool writeColors,
                                  bool writeColorToUVChannels) {
    Outline edge = circleOutline(radius, numOfPoints);
    // Repeating the first point closes the rim, so the outline must not be empty. An outline of 4
    // points gives 5 rim vertices and 4 triangles.
    edge.push_back(edge.front());

    Mesh mesh;
    mesh.addVertex({}, Color::white().withAlpha(centerAlpha));
    for (const Vec2& point : edge)
        if (const std::uint32_t n = mesh.addVertex({point, 0}, Color::white().withAlpha(edgeAlpha)); n > 1)
            mesh.addTriangle(0, n, n - 1);

    // The channels are filled from the vertex colours, so this has to run before those are cleared
    // below.
    if (writeColorToUVChannels) {
        for (const Color& color : mesh.colors) {
            mesh.channels[0].emplace_back(color.r, color.g, 0);
            mesh.channels[1].emplace_back(color.b, color.a, 0);
        }
    }
    if (!writeColors)
        mesh.colors.clear();
    return mesh;
}

void CircleMeshScript::MakeCircle(int numOfPoints) {
    MeshRenderer& renderer = show(MakeCircle(numOfPoints, 0.5f, centerAlpha, edgeAlpha, true, false));
    assignMaterial(renderer, material, false);
    if (material && GameController::instance && GameController::instance->sunScript)
        renderer.material->setColor("_TintColor", GameController::instance->sunScript->moonTextureColor);
}

void CircleMeshScript::MakeCircle() {
    MakeCircle(numberOfVertices);
    // This must follow the call above, which shows the mesh and assigns the material that is
    // recoloured here.
    if (overrideMaterialColor)
        MeshRenderer::on(object()).ownMaterial().setColor(materialColor);
}

}  // namespace tq
