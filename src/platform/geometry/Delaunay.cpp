#include "platform/geometry/Delaunay.h"

#include "platform/base/Error.h"
#include "platform/geometry/GtsTopology.h"
#include "platform/geometry/PlanarGraph.h"
#include "platform/geometry/Polygon.h"

#include <memory>

namespace tq {
namespace {

using namespace topology;
using Corners = std::array<int, 3>;

/// How much larger than the input the triangle is that everything starts in.
constexpr double frameScale = 16;
constexpr int frameIndex = -1;

/// A GTS surface. The library's own point search starts from random faces, and its own insertion of constraints
/// aborts on some valid inputs, so both are done here with its smaller operations.
class Surface {
public:
    explicit Surface(const PlanarGraph& graph)
        : surface_(gts_surface_new(gts_surface_class(), gts_face_class(), gts_edge_class(), gts_vertex_class())),
          walls_(graph.edges) {
        std::ranges::sort(walls_);
        GtsVertex* last = frameCorner_ = addFrame(boundsOf(graph.points));
        std::vector<GtsVertex*> vertices;
        vertices.reserve(graph.points.size());
        for (const Vec2& point : graph.points)
            vertices.push_back(last = insert(newVertex(point, static_cast<int>(vertices.size())), last));
        for (const auto& [from, to] : walls_)
            join(vertices[from], vertices[to]);
    }

    /// The faces that cannot be reached from outside or from a hole without crossing a wall.
    std::vector<Corners> enclosedFaces(std::span<const Vec2> holes) {
        const std::vector<GtsTriangle*> all = faces();
        carve(anyFaceAt(frameCorner_));
        for (const Vec2& hole : holes)
            if (GtsTriangle* face = faceAround(hole, all))
                carve(face);

        std::vector<Corners> kept;
        for (GtsTriangle* face : all) {
            if (!isCarved(face))
                kept.push_back(cornersOf(face));
            face->object.reserved = nullptr;
        }
        std::ranges::sort(kept);
        return kept;
    }

private:
    struct Destroy {
        void operator()(GtsSurface* surface) const { gts_object_destroy(&surface->object); }
    };

    static bool isCarved(const GtsTriangle* face) { return face->object.reserved != nullptr; }

    static Corners cornersOf(GtsTriangle* face) {
        const FaceParts parts(face);
        Corners corners{indexOf(parts.corners[0]), indexOf(parts.corners[1]), indexOf(parts.corners[2])};
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        return corners;
    }

    /// On an edge several faces qualify; the choice must not depend on where they lie in memory.
    static GtsTriangle* faceAround(Vec2 position, std::span<GtsTriangle* const> all) {
        GtsPoint point{.x = position.x, .y = position.y};
        GtsTriangle* found = nullptr;
        for (GtsTriangle* face : all)
            if (!FaceParts(face).edgeTowards(&point) && (!found || cornersOf(face) < cornersOf(found)))
                found = face;
        return found;
    }

    GtsVertex* addFrame(const Rect& bounds) {
        const glm::dvec2 centre = (glm::dvec2(bounds.min) + glm::dvec2(bounds.max)) / 2.0;
        const double reach = frameScale * glm::distance(glm::dvec2(bounds.min), glm::dvec2(bounds.max));
        GtsVertex* a = newVertex(centre + glm::dvec2(-reach, -reach), frameIndex);
        GtsVertex* b = newVertex(centre + glm::dvec2(reach, -reach), frameIndex);
        GtsVertex* c = newVertex(centre + glm::dvec2(0, reach), frameIndex);
        GtsEdge* ab = gts_edge_new(gts_edge_class(), a, b);
        GtsEdge* bc = gts_edge_new(gts_edge_class(), b, c);
        GtsEdge* ca = gts_edge_new(gts_edge_class(), c, a);
        gts_surface_add_face(surface_.get(), gts_face_new(gts_face_class(), ab, bc, ca));
        return a;
    }

    /// Walks from `near` to the face around the vertex. Such a walk always arrives while there are no constraints.
    GtsVertex* insert(GtsVertex* vertex, GtsVertex* near) {
        GtsTriangle* face = anyFaceAt(near);
        while (GtsEdge* edge = FaceParts(face).edgeTowards(&vertex->p))
            face = across(edge, face);
        gts_delaunay_add_vertex_to_face(surface_.get(), vertex, reinterpret_cast<GtsFace*>(face));
        return vertex;
    }

    /// Swaps the edges in the way until the two are connected.
    void join(GtsVertex* from, GtsVertex* to) {
        if (gts_vertices_are_connected(from, to))
            return;
        std::vector<Ends> changed;
        for (std::deque<GtsEdge*> inTheWay = edgesBetween(from, to); !inTheWay.empty(); inTheWay.pop_front()) {
            GtsEdge* edge = inTheWay.front();
            if (const Ends other = otherDiagonal(edge); cross(endsOf(edge), other))
                edge = swap(edge, changed);
            if (cross(endsOf(edge), {from, to}))
                inTheWay.push_back(edge);
        }
        restoreDelaunay(std::move(changed));
    }

    /// Returns the new diagonal, and notes it and the sides around it in `changed`.
    GtsEdge* swap(GtsEdge* edge, std::vector<Ends>& changed) {
        const auto [a, b] = endsOf(edge);
        const auto [c, d] = otherDiagonal(edge);
        gts_edge_swap(edge, surface_.get());
        changed.insert(changed.end(), {{a, c}, {c, b}, {b, d}, {d, a}, {c, d}});
        return edgeOf({c, d});
    }

    void restoreDelaunay(std::vector<Ends> changed) {
        while (!changed.empty()) {
            GtsEdge* edge = edgeOf(changed.back());
            changed.pop_back();
            if (!edge || !edge->triangles->next || isWall(edge))
                continue;
            auto* face = static_cast<GtsTriangle*>(edge->triangles->data);
            if (gts_point_in_triangle_circle(&gts_triangle_vertex_opposite(across(edge, face), edge)->p, face) > 0)
                swap(edge, changed);
        }
    }

    bool isWall(const GtsEdge* edge) const {
        const PlanarGraph::Edge ends = std::minmax({indexOf(edge->segment.v1), indexOf(edge->segment.v2)});
        return std::ranges::binary_search(walls_, ends);
    }

    void carve(GtsTriangle* first) const {
        std::vector<GtsTriangle*> open{first};
        while (!open.empty()) {
            GtsTriangle* face = open.back();
            open.pop_back();
            if (!face || isCarved(face))
                continue;
            face->object.reserved = face;
            for (GtsEdge* edge : {face->e1, face->e2, face->e3})
                if (!isWall(edge))
                    open.push_back(across(edge, face));
        }
    }

    std::vector<GtsTriangle*> faces() const {
        std::vector<GtsTriangle*> all;
        const GtsFunc collect = [](gpointer face, gpointer list) {
            static_cast<std::vector<GtsTriangle*>*>(list)->push_back(static_cast<GtsTriangle*>(face));
            return 0;
        };
        gts_surface_foreach_face(surface_.get(), collect, &all);
        return all;
    }

    std::unique_ptr<GtsSurface, Destroy> surface_;  ///< Takes its faces, edges and vertices with it.
    std::vector<PlanarGraph::Edge> walls_;          ///< Sorted.
    GtsVertex* frameCorner_ = nullptr;
};

}  // namespace

Triangulation triangulate(const InputGeometry& input) {
    PlanarGraph graph = untangle(input);
    if (!std::ranges::all_of(input.holes, [](Vec2 hole) { return isFinite(hole); }))
        fail("a hole to triangulate is not finite");

    Triangulation result;
    if (graph.edges.size() >= 3)
        result.triangles = Surface(graph).enclosedFaces(input.holes);
    result.points = std::move(graph.points);
    return result;
}

}  // namespace tq
