/*
 * Builds a faceted, coloured mesh from the shapes of polygon and edge colliders.
 * `ProcessMeshCreation` gathers outline and hole rings, optionally scatters points inside them,
 * triangulates, gives each triangle its own vertices, and colours and shows the result before
 * announcing it. The rings also set `borders`, which the scattering, the gradient coordinates and
 * the tints rely on. Shape and colours draw from separate generators, so the seed text governs the
 * shape alone.
 */
#include "terrain/builders/DelaunayDemo.h"

#include "platform/base/Log.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/InputGeometryExtensions.h"
#include "terrain/builders/MeshUtilities.h"

namespace tq {

REGISTER_COMPONENT(DelaunayDemo);

namespace {

/// Keeps the extra points of an edge from lying exactly in line.
constexpr float edgeJitter = 0.001f;

// Only the object's position is applied here; `placed` also handles scale and rotation.
Outline translated(const EdgeCollider& edge) {
    Outline points(edge.points().begin(), edge.points().end());
    for (Vec2& point : points)
        point += Vec2(edge.object().localPosition());
    return points;
}

bool anyContains(std::span<const UPolygon> polygons, Vec2 point) {
    return std::ranges::any_of(polygons, [&](const UPolygon& polygon) { return polygon.PointInPolygon(point); });
}

// Multiplies into the existing colours, so two tints combine. Axis 0 is x and 1 is y; with bounds
// from 2 to 6, a vertex at 3 takes the gradient's colour at 0.25.
void tintAlong(Mesh& mesh, int axis, const Gradient& gradient, const Rect& bounds) {
    for (std::size_t k = 0; k < mesh.colors.size(); ++k)
        mesh.colors[k] = mesh.colors[k] *
                         gradient.evaluate(inverseLerp(bounds.min[axis], bounds.max[axis], mesh.positions[k][axis]));
}

}  // namespace

void DelaunayDemo::fields(Fields& f) {
    CachingMeshBuilder::fields(f);
    colorFields(f);
    FIELDS(f, outlines, outlinesEdgeColliders, holes, holesEdgeColliders, IgnoreOutlineLocalPosition,
           AdditionalPointsDistance, boxDistance, circleDistance, seed, UseHorizontalGradient, HorizontalGradient,
           UseVerticalGradient, VerticalGradient, setBarycentricUVs, setUVsForGradient, NotProccessMeshCreationOnStart);
}

void DelaunayDemo::awake() {
    if (!NotProccessMeshCreationOnStart)
        buildOrReuse(mesh, [this] { ProcessMeshCreation(); });
}

void DelaunayDemo::ProcessMeshCreation() {
    // One generator serves both the ring points and the inner points, in that order. An extra draw
    // anywhere shifts all that follow and gives the same seed another shape.
    Random shapeRandom(seedFromText(seed));
    gatherRings(shapeRandom);
    // There are no borders when no ring had a point, and a zero box distance would leave the grid
    // without a cell size.
    if (borders && boxDistance != 0 && circleDistance != 0)
        scatterInnerPoints(shapeRandom);
    meshRepresentation = triangulate(geometry);

    Mesh facets = makeFacets();
    Random colorRandom = unseededRandom();
    ColorizeMesh(facets, *this, borders.value_or(Rect()), colorRandom);
    mesh = std::make_shared<const Mesh>(std::move(facets));
    SetMeshToMeshRenderer();
    onMeshGenerated.emit();
}

void DelaunayDemo::gatherRings(Random& random) {
    borders.reset();
    // Rings are measured before extra points are added, so a jittered point may lie up to 0.0005
    // outside the borders on either axis.
    const auto measured = [this](Outline ring) {
        for (const Vec2 point : ring)
            CheckBounds(point);
        return ring;
    };

    outlinePolygons.clear();
    // Two versions of each outline are kept: the subdivided one goes to the triangulation, while
    // the basic one has fewer corners to test when points are scattered.
    outlinePolygonsBasic.clear();
    holePolygons.clear();
    for (const auto& polygon : outlines) {
        outlinePolygonsBasic.push_back({measured(placed(*polygon))});
        outlinePolygons.push_back({withExtraPoints(outlinePolygonsBasic.back().points, random)});
    }
    // Outlines from edge colliders get no extra points, so the same ring goes into both lists.
    for (const auto& edge : outlinesEdgeColliders)
        outlinePolygonsBasic.push_back(outlinePolygons.emplace_back(UPolygon{measured(translated(*edge))}));
    // Holes from polygons must be added before those from edges, because `scatterInnerPoints`
    // takes the first `holes.size()` entries as the polygon holes.
    for (const auto& polygon : holes)
        holePolygons.push_back({withExtraPoints(measured(placed(*polygon)), random)});
    for (const auto& edge : holesEdgeColliders)
        holePolygons.push_back({withExtraPoints(measured(translated(*edge)), random)});

    geometry = {};
    for (const UPolygon& outline : outlinePolygons)
        InputGeometryExtensions::AddRing(geometry, outline.points);
    for (const UPolygon& hole : holePolygons)
        InputGeometryExtensions::AddRingAsHole(geometry, hole.points);
}

Outline DelaunayDemo::placed(const PolygonCollider& polygon) const {
    Outline points(polygon.points().begin(), polygon.points().end());
    const SceneObject& frame = polygon.object();
    if (!IgnoreOutlineLocalPosition)
        for (Vec2& point : points)
            point = frame.localPosition() + frame.localRotation() * (frame.localScale() * Vec3(point, 0));
    return points;
}

Outline DelaunayDemo::withExtraPoints(const Outline& ring, Random& random) const {
    if (AdditionalPointsDistance <= 0)
        return ring;
    Outline points;
    // Starting `previous` at the last index includes the closing edge. For an empty ring that
    // index wraps round, but the loop body never runs.
    for (std::size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
        const Vec2 edge = ring[i] - ring[previous];
        // Counting from 1 to below `steps` leaves the corners out, as they are added separately
        // and without jitter. With 4 steps and a distance of 2.5, points fall near 2.5, 5 and 7.5
        // along the edge.
        for (int k = 1, steps = stepsAcross(glm::length(edge), AdditionalPointsDistance); k < steps; ++k) {
            const Vec2 jitter{random.value() - 0.5f, random.value() - 0.5f};
            points.push_back(ring[previous] + normalized(edge) * (k * AdditionalPointsDistance) + jitter * edgeJitter);
        }
        points.push_back(ring[i]);
    }
    return points;
}

void DelaunayDemo::CheckBounds(Vec2 point) {
    // The first point makes a rectangle of zero size, which later points stretch. Starting from
    // the origin instead would wrongly include it.
    borders = borders ? Rect{glm::min(borders->min, point), glm::max(borders->max, point)} : Rect{point, point};
}

void DelaunayDemo::scatterInnerPoints(Random& random) {
    const IVec2 cells = cellsAcross(borders->size(), Vec2(boxDistance));
    const std::span<const UPolygon> polygonHoles(holePolygons.data(), holes.size());
    // Each grid cell offers one candidate near its centre. With a box distance of 2 and borders
    // starting at (0,0), column 1 and row 0 have their centre at (3,1), and a circle distance of
    // 0.5 moves the candidate by at most that much. Both random numbers are drawn before the
    // containment test, so rejected candidates do not upset the sequence.
    for (int column = 0; column < cells.x; ++column) {
        for (int row = 0; row < cells.y; ++row) {
            const Vec2 direction = directionOf(360 * random.value());
            const Vec2 centre = borders->min + (Vec2(column, row) + 0.5f) * boxDistance;
            const Vec2 candidate = centre + direction * (circleDistance * random.value());
            if (anyContains(outlinePolygonsBasic, candidate) && !anyContains(polygonHoles, candidate))
                geometry.points.push_back({candidate});
        }
    }
}

Mesh DelaunayDemo::makeFacets() const {
    Mesh facets;
    for (const auto& corners : meshRepresentation.triangles) {
        // Corners are not shared between triangles, since a shared vertex could not carry a
        // different flat colour for each. They are indexed in reverse, which flips the winding
        // that the triangulation delivered.
        const std::uint32_t first = facets.vertexCount();
        for (const int corner : corners)
            facets.positions.emplace_back(meshRepresentation.points[corner], 0);
        facets.addTriangle(first + 2, first + 1, first);
        if (setBarycentricUVs)
            facets.uvs.insert(facets.uvs.end(), {{0, 0}, {0, 1}, {1, 0}});
    }
    // Both options fill the same `uvs`, one entry per vertex, so the barycentric ones take
    // precedence.
    if (setUVsForGradient && !setBarycentricUVs)
        for (const Vec3& position : facets.positions)
            facets.uvs.push_back(shareOf(*borders, position));
    return facets;
}

void DelaunayDemo::ColorizeMesh(Mesh& mesh, const FacetColors& colors, const Rect& bounds, Random& random) {
    if (colors.colorizeMode == ColorizeMode::DontColor)
        return;
    // Old colours go first, so when the picker is unusable the mesh ends up with none.
    mesh.colors.clear();
    const FacetPicker picker(colors);
    if (!picker.usable())
        return logWarning("colorPairsWeighted not constructed properly");

    // Colours are added three at a time, matching the vertex layout of `makeFacets`. For a count
    // that is no multiple of three, the `resize` below trims the surplus: 4 positions get 6
    // colours, then 4.
    while (mesh.colors.size() < mesh.positions.size())
        mesh.colors.insert(mesh.colors.end(), 3, picker.next(random));
    mesh.colors.resize(mesh.positions.size());
    if (colors.UseHorizontalGradient)
        tintAlong(mesh, 0, colors.HorizontalGradient, bounds);
    if (colors.UseVerticalGradient)
        tintAlong(mesh, 1, colors.VerticalGradient, bounds);
}

}  // namespace tq
