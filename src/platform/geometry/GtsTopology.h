#pragma once

#include "platform/base/Math.h"

#include <gts.h>

#include <deque>
#include <utility>

// Private to Delaunay.cpp: ways of getting around a GTS surface.

namespace tq::topology {

using Ends = std::pair<GtsVertex*, GtsVertex*>;

// GTS triangulates in the x-y plane, which leaves each vertex's z to hold its index.
inline GtsVertex* newVertex(glm::dvec2 position, int index) {
    return gts_vertex_new(gts_vertex_class(), position.x, position.y, index);
}

inline int indexOf(const GtsVertex* vertex) {
    return static_cast<int>(vertex->p.z);
}

/// A face's corners, counter-clockwise, and the edge that leaves each.
struct FaceParts {
    explicit FaceParts(GtsTriangle* face) {
        gts_triangle_vertices_edges(face, nullptr, &corners[0], &corners[1], &corners[2], &edges[0], &edges[1],
                                    &edges[2]);
    }

    /// An edge that has `point` on its outer side; null when the face contains it.
    GtsEdge* edgeTowards(GtsPoint* point) const {
        for (int i = 0; i < 3; ++i)
            if (gts_point_orientation(&corners[i]->p, &corners[(i + 1) % 3]->p, point) < 0)
                return edges[i];
        return nullptr;
    }

    GtsVertex* corners[3];
    GtsEdge* edges[3];
};

inline GtsTriangle* across(GtsEdge* edge, const GtsTriangle* from) {
    for (GSList* item = edge->triangles; item; item = item->next)
        if (item->data != from)
            return static_cast<GtsTriangle*>(item->data);
    return nullptr;
}

inline GtsTriangle* anyFaceAt(GtsVertex* vertex) {
    return across(static_cast<GtsEdge*>(vertex->segments->data), nullptr);
}

inline Ends endsOf(const GtsEdge* edge) {
    return {edge->segment.v1, edge->segment.v2};
}

/// Null when they are not connected.
inline GtsEdge* edgeOf(Ends ends) {
    return reinterpret_cast<GtsEdge*>(gts_vertices_are_connected(ends.first, ends.second));
}

/// Of the two faces that share `edge`.
inline Ends otherDiagonal(GtsEdge* edge) {
    GtsTriangle* face = across(edge, nullptr);
    return {gts_triangle_vertex_opposite(face, edge), gts_triangle_vertex_opposite(across(edge, face), edge)};
}

/// Touching does not count.
inline bool cross(Ends one, Ends other) {
    const auto parts = [](Ends line, Ends ends) {
        const auto side = [&](GtsVertex* v) { return gts_point_orientation(&line.first->p, &line.second->p, &v->p); };
        return side(ends.first) * side(ends.second) < 0;
    };
    return parts(one, other) && parts(other, one);
}

/// The edges that a straight line between the two crosses, in order.
inline std::deque<GtsEdge*> edgesBetween(GtsVertex* from, GtsVertex* to) {
    std::deque<GtsEdge*> crossed;
    const auto follow = [&](GtsTriangle* face) {
        while (face) {
            GtsTriangle* next = nullptr;
            for (GtsEdge* edge : {face->e1, face->e2, face->e3}) {
                if (!next && (crossed.empty() || edge != crossed.back()) && cross(endsOf(edge), {from, to})) {
                    crossed.push_back(edge);
                    next = across(edge, face);
                }
            }
            face = next;
        }
    };
    for (GSList* spoke = from->segments; spoke; spoke = spoke->next)
        for (GSList* item = static_cast<GtsEdge*>(spoke->data)->triangles; item && crossed.empty(); item = item->next)
            follow(static_cast<GtsTriangle*>(item->data));
    return crossed;
}

}  // namespace tq::topology
