#pragma once

#include "terrain/solids/Brush.h"
#include "terrain/solids/Region.h"

// What a solid can be painted with. Lengths are units of the world, whatever the object's scale.

namespace tq {

class Fields;

/// Triangles lit as if the solid bulged towards the viewer. They grow larger and darker away from its edges.
struct Facets {
    float size = 3.2f;
    float relief = 1;             ///< How strongly their tones differ.
    Color vein = Color::clear();  ///< Of slanting bands; its alpha is their strength.

    void paint(Brush& brush, const Region& region) const;
    void fields(Fields& f);
    bool operator==(const Facets&) const = default;
};

/// Rows of blocks, plates or planks, cut off at the edges.
struct Courses {
    Vec2 size{3, 1.5f};    ///< Stretched a little, so that whole ones fit the bounds.
    float stagger = 0.5f;  ///< The share of a block by which every second row is shifted.
    float joint = 0.12f;
    float variety = 0.1f;  ///< How strongly their tones differ.
    float rivets = 0;      ///< The radius of one in each corner.
    bool upright = false;  ///< Columns in place of rows.

    void paint(Brush& brush, const Region& region) const;
    void fields(Fields& f);
    bool operator==(const Courses&) const = default;
};

/// A bevelled band inside every edge.
struct Trim {
    float width = 0.4f;
    Color color;
    Color stripes = Color::clear();
    float bolts = 0;  ///< The radius of those along the long edges.

    void paint(Brush& brush, const Region& region) const;
    void fields(Fields& f);
    bool operator==(const Trim&) const = default;
};

/// Grass, dust or sand on the edges that face up.
struct Turf {
    Color color;
    float depth = 0.9f;
    float clumpWidth = 1.3f;  ///< Between the ups and downs of its lower edge.
    float tufts = 0;          ///< The height of the blades that grow from it.

    /// Whether it would lie on an edge with this outward normal.
    static bool covers(Vec2 normal, Vec2 up) { return glm::dot(normal, up) > 0.72f; }

    void paint(Brush& brush, const Region& region) const;
    void fields(Fields& f);
    bool operator==(const Turf&) const = default;
};

/// The sides of a solid, `depth` into the scene. Those that face up have the colour `top`.
void paintWalls(Brush& brush, const Region& region, float depth, Color top, bool faceted);

}  // namespace tq
