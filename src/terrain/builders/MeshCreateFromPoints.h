#pragma once

#include "platform/scene/Signal.h"
#include "terrain/builders/MeshBuilder.h"

namespace tq {

/// A grid of quads that can break into physical pieces: the rocket's body.
/// Each quad is two triangles, the lower left one first; quads run row by row from the top left.
class MeshCreateFromPoints : public MeshBuilder {
public:
    enum class ColorizeMode {
        ColorEachTriangleRandomColorOfTwo,
        ColorFromArrayOfColorForEachTriangle,
        ColorFromArrayOfColorForEachVertice,
        ColorEachVerticeRandomColorOfTwo,
        ColorAsQuadsEachVerticeRandomColorOfTwo,  ///< No seam inside a quad.
        ColorEachDiffPosVerticeRandomColorOfTwo,  ///< No seam at all.
        ColorQuadsSuccessivelyColorOfTwo,
        ColorQuadsInCheckersPatternColorOfTwo,
        ColorEachQuadRandomColorOfTwo,
        DontColor
    };
    enum class BreakingMeshMode { BreakOnEachTriangle, BreakOnPairedTriangles };

    int widthCellsCount = 2;
    int heightCellsCount = 2;
    float cellWidth = 1;  ///< This and the next serve `CreatePoints` alone.
    float cellHeight = 1;
    std::vector<Vec3> points;  ///< One more than there are cells each way, row by row from the top left.

    ColorizeMode colorizeMode = ColorizeMode::ColorEachTriangleRandomColorOfTwo;
    Color meshColor = Color::white();
    Color meshColor2{0.8f, 0.8f, 0.8f};

    /// The two array modes read these, and the modes of two colours write them. A list of the wrong length turns clear.
    std::vector<Color> triangleColors;
    std::vector<Color> verticeColors;

    MaterialPtr meshMaterial;  ///< The body and each piece get a copy.
    BreakingMeshMode breakingMeshMode = BreakingMeshMode::BreakOnEachTriangle;

    Signal<> onMeshGenerated;

    void fields(Fields& f) override;

    /// Replaces `points` by a regular grid around the origin.
    void CreatePoints();
    void GenerateMesh();

    /// Makes a child with a renderer, a collider and a dynamic body for each triangle or quad that has no clear corner.
    /// The whole mesh still shows.
    std::vector<SceneObject*> BreakMeshOnParts();

private:
    void awake() override { GenerateMesh(); }

    void checkGrid() const;
    std::vector<std::uint32_t> gridIndices() const;
    std::vector<Color> cornerColors(const std::vector<std::uint32_t>& indices);
    void paintWithTwoColors(const std::vector<std::uint32_t>& indices);
    SceneObject& makePiece(std::string name, Mesh mesh) const;
    void dress(MeshRenderer& renderer, Mesh mesh) const;
};

}  // namespace tq
