/*
 * Turns a grid of points into a coloured mesh and can later cut that mesh into separate physical
 * objects. `GenerateMesh` checks the grid, lists its triangles, works out a colour for each corner
 * and then gives each corner its own vertex, so that neighbours can differ in colour.
 * `BreakMeshOnParts` reads the mesh back from the renderer, so it needs one to have been
 * generated. Both rely on the corner order that `gridIndices` sets.
 */
#include "terrain/builders/MeshCreateFromPoints.h"

#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace tq {
namespace {

using Mode = MeshCreateFromPoints::ColorizeMode;

constexpr std::size_t triangleCorners = 3;
constexpr std::size_t quadCorners = 6;
constexpr float pieceDensity = 0.2f;

// After this the list can be indexed by triangle or corner. Colours in a list of the right length
// are kept, which the array modes need.
void clearUnlessSized(std::vector<Color>& colors, std::size_t size) {
    if (colors.size() != size)
        colors.assign(size, Color::clear());
}

/// The mesh's corners from `first` on, each with a vertex of its own.
Mesh cornersOf(const Mesh& mesh, std::size_t first, std::size_t count) {
    Mesh part;
    for (const std::uint32_t index : std::span(mesh.indices).subspan(first, count))
        part.indices.push_back(
            part.addVertex(mesh.positions[index], mesh.colors.empty() ? Color() : mesh.colors[index]));
    return part;
}

/// The same number for the corners that share a random blend.
std::size_t blendGroup(Mode mode, std::size_t corner, std::uint32_t gridPoint) {
    // Corners 3 and 4 of a quad lie on corners 1 and 0, as `gridIndices` orders them. Corner 10 is
    // number 4 of the second quad, so it gets 10 - 4 + 0 = 6, the group of corner 6.
    constexpr std::array<std::size_t, quadCorners> firstAtSamePlace{0, 1, 2, 1, 0, 5};
    switch (mode) {
    case Mode::ColorEachTriangleRandomColorOfTwo: return corner / triangleCorners;
    case Mode::ColorEachQuadRandomColorOfTwo: return corner / quadCorners;
    // Quads that meet at a grid point have the same index there, so they get the same blend.
    case Mode::ColorEachDiffPosVerticeRandomColorOfTwo: return gridPoint;
    case Mode::ColorAsQuadsEachVerticeRandomColorOfTwo:
        return corner - corner % quadCorners + firstAtSamePlace.at(corner % quadCorners);
    default: return corner;
    }
}

// Tells whether a mode gives the three corners of a triangle one colour, which can then stand in
// `triangleColors`.
bool hasFlatTriangles(Mode mode) {
    return mode != Mode::ColorEachVerticeRandomColorOfTwo && mode != Mode::ColorAsQuadsEachVerticeRandomColorOfTwo &&
           mode != Mode::ColorEachDiffPosVerticeRandomColorOfTwo;
}

}  // namespace

REGISTER_COMPONENT(MeshCreateFromPoints);

void MeshCreateFromPoints::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, widthCellsCount, heightCellsCount, cellWidth, cellHeight, points, colorizeMode, meshColor, meshColor2,
           triangleColors, verticeColors, meshMaterial, breakingMeshMode);
    if (f.has("points"))
        checkGrid();
}

// The counts are widened before the sum and the product, so large ones cannot overflow an `int`. A
// grid of 2 by 2 cells needs 3 * 3 = 9 points.
void MeshCreateFromPoints::checkGrid() const {
    if (widthCellsCount < 0 || heightCellsCount < 0 ||
        std::ssize(points) != (std::int64_t{widthCellsCount} + 1) * (std::int64_t{heightCellsCount} + 1))
        fail("{} points do not make a grid of {} by {} cells", points.size(), widthCellsCount, heightCellsCount);
}

void MeshCreateFromPoints::CreatePoints() {
    const Vec2 middle = Vec2(widthCellsCount, heightCellsCount) / 2.f;
    points.clear();
    // Row 0 is the top one, hence the negated height. With 2 by 2 cells of size 1 the first point
    // is ((0, 0) - (1, 1)) * (1, -1) = (-1, 1).
    for (int row = 0; row <= heightCellsCount; ++row)
        for (int column = 0; column <= widthCellsCount; ++column)
            points.emplace_back((Vec2(column, row) - middle) * Vec2(cellWidth, -cellHeight), 0);
}

std::vector<std::uint32_t> MeshCreateFromPoints::gridIndices() const {
    const auto stride = static_cast<std::uint32_t>(widthCellsCount + 1);
    std::vector<std::uint32_t> indices;
    for (int row = 0; row < heightCellsCount; ++row) {
        for (int column = 0; column < widthCellsCount; ++column) {
            const std::uint32_t top = column + row * stride;
            const std::uint32_t bottom = top + stride;
            // In a grid two cells wide, the first cell of the second row has `top` 3 and `bottom`
            // 6, which gives 3, 7, 6 and 7, 3, 4. `blendGroup` and `makePiece` depend on this
            // order, so change them together.
            indices.insert(indices.end(), {top, bottom + 1, bottom, bottom + 1, top, top + 1});
        }
    }
    return indices;
}

void MeshCreateFromPoints::GenerateMesh() {
    checkGrid();
    Mesh mesh{.positions = points, .indices = gridIndices()};
    // Both lists need their size before `cornerColors`, which writes to them by index.
    clearUnlessSized(triangleColors, mesh.triangleCount());
    clearUnlessSized(verticeColors, mesh.indices.size());
    if (colorizeMode != Mode::DontColor) {
        // The colours come first because they need the indices of the grid points, which
        // `cornersOf` replaces by one new vertex for each corner.
        std::vector<Color> colors = cornerColors(mesh.indices);
        mesh = cornersOf(mesh, 0, mesh.indices.size());
        mesh.colors = std::move(colors);
    }
    dress(MeshRenderer::on(object()), std::move(mesh));
    onMeshGenerated.emit();
}

std::vector<Color> MeshCreateFromPoints::cornerColors(const std::vector<std::uint32_t>& indices) {
    if (colorizeMode == Mode::ColorFromArrayOfColorForEachTriangle) {
        std::vector<Color> colors;
        for (const Color color : triangleColors)
            colors.insert(colors.end(), triangleCorners, color);
        return colors;
    }
    if (colorizeMode != Mode::ColorFromArrayOfColorForEachVertice)
        paintWithTwoColors(indices);
    return verticeColors;
}

void MeshCreateFromPoints::paintWithTwoColors(const std::vector<std::uint32_t>& indices) {
    // A blend group is either a corner number or a grid point number, so the list is long enough
    // for both.
    std::vector<Color> blends(std::max(indices.size(), points.size()));
    for (Color& blend : blends)
        blend = lerpClamped(meshColor, meshColor2, effectsRandom().value());

    const auto width = static_cast<std::size_t>(widthCellsCount);
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        const std::size_t quad = corner / quadCorners;
        Color& color = verticeColors[corner];
        if (colorizeMode == Mode::ColorQuadsSuccessivelyColorOfTwo)
            color = quad % 2 == 0 ? meshColor : meshColor2;
        else if (colorizeMode == Mode::ColorQuadsInCheckersPatternColorOfTwo)
            color = (quad % width + quad / width) % 2 == 0 ? meshColor : meshColor2;
        else
            color = blends[blendGroup(colorizeMode, corner, indices[corner])];
        // Written once for each corner, with the same value for all three. Modes that vary within
        // a triangle have no single colour to record and leave it clear.
        triangleColors[corner / triangleCorners] = hasFlatTriangles(colorizeMode) ? color : Color::clear();
    }
}

void MeshCreateFromPoints::dress(MeshRenderer& renderer, Mesh mesh) const {
    renderer.setMesh(std::move(mesh));
    renderer.setSorting(sortinLayerName, sortinLayerID);
    renderer.material = meshMaterial ? meshMaterial->copy() : std::make_shared<Material>();
}

// Without a renderer or a mesh the result is empty. Pieces are named after their first triangle,
// counted from 1, so the second quad is "triangle3".
std::vector<SceneObject*> MeshCreateFromPoints::BreakMeshOnParts() {
    const auto* renderer = object().find<MeshRenderer>();
    const MeshPtr whole = renderer ? renderer->mesh() : nullptr;
    const std::size_t step =
        breakingMeshMode == BreakingMeshMode::BreakOnPairedTriangles ? quadCorners : triangleCorners;
    std::vector<SceneObject*> pieces;
    for (std::size_t first = 0; whole && first + step <= whole->indices.size(); first += step) {
        Mesh part = cornersOf(*whole, first, step);
        // One corner with an alpha of exactly 0 is enough to leave the piece out.
        if (std::ranges::none_of(part.colors, [](Color color) { return color.a == 0; }))
            pieces.push_back(&makePiece(fmt::format("triangle{}", first / triangleCorners + 1), std::move(part)));
    }
    return pieces;
}

SceneObject& MeshCreateFromPoints::makePiece(std::string name, Mesh mesh) const {
    SceneObject& piece = scene().create(std::move(name), &object());
    piece.tag = "rocketPiece";
    piece.layer = object().layer;

    // `at` refers into `mesh`, so the collider must get its points before `dress` takes the mesh.
    const std::vector<Vec3>& at = mesh.positions;
    auto& collider = piece.add<PolygonCollider>();
    collider.density = pieceDensity;
    // Corners 0, 2, 1, 5 go round the quad from the top left by way of the bottom; 3 and 4 would
    // only repeat two of them.
    collider.setPoints(at.size() == quadCorners ? std::vector<Vec2>{at[0], at[2], at[1], at[5]}
                                                : std::vector<Vec2>(at.begin(), at.end()));
    piece.add<RigidBody>().autoMass = true;
    dress(piece.add<MeshRenderer>(), std::move(mesh));
    return piece;
}

}  // namespace tq
