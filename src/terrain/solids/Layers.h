#pragma once

#include "terrain/solids/Brush.h"
#include "terrain/solids/Region.h"

#include <optional>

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

/// What the shader "courses" needs to paint rows of blocks over a bare shape.
struct CoursePattern {
    Vec4 cell;    ///< Width and height, the joint, and the stagger.
    Vec4 bounds;  ///< Width and height of the face, the variety, and 1 for columns.
    float seed = 0;
    Color base;
    Color sunlit;
    Color shadowed;

    bool operator==(const CoursePattern&) const = default;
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

    /// Without rivets: paints the bare shape, whose uvs are places in its bounds, and says how the shader is to fill it
    /// with blocks. As triangles, a wall has thousands, and each is batched and set up on the main thread.
    std::optional<CoursePattern> paintPattern(Brush& brush, const Region& region) const;

    void fields(Fields& f);
    bool operator==(const Courses&) const = default;

private:
    /// Of blocks along x and y.
    IVec2 countIn(const Rect& bounds) const;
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
