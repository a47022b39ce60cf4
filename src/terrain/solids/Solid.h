#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "terrain/solids/Layers.h"
#include "terrain/solids/Paintings.h"
#include "terrain/solids/RockOutlines.h"

namespace tq {

/// Rock, masonry or machinery: a shape painted in layers, with walls where it has depth. The styles in
/// assets/styles/kit.xml give the looks. Its random details depend on where it stands, and repeat from run to run.
///
/// The shape is the first that is given of `points`, `band`, `island`, `radius` and `size`, and it becomes that of the
/// object's polygon collider, if there is one. With none given, the object's collider has the shape.
/// `color` is painted into the mesh when it is built, and is white from then on.
class Solid : public MeshRenderer, public Occluder {
public:
    /// In scene files, outlines parted by semicolons.
    struct Holes {
        std::vector<Outline> outlines;
    };

    Outline points;
    Band band;
    Vec2 island;  ///< The width of its top, and how far it reaches down.
    Vec2 radius;
    Vec2 size;  ///< Of a centred box.
    Holes holes;
    std::vector<Band> tunnels;  ///< Further holes.
    int sides = 0;              ///< With `radius`; 0 chooses enough to look round.
    float unevenness = 0;       ///< With `radius`: about 0.2 makes a boulder.
    float roughness = 0;        ///< How far the edge that is seen may stand out from the one that is hit.
    int seed = 0;

    Color sunlit;
    Color shadowed = Color::black();
    Color haze = Color::clear();  ///< Blended over everything by its alpha, for what stands behind the action.
    std::optional<Facets> facets;
    std::optional<Courses> courses;
    std::optional<Trim> trim;
    std::optional<Turf> turf;

    float depth = 0;  ///< Above 0, a child object "Walls" shows its sides.
    MaterialPtr wallMaterial;

    std::span<const Outline> opaqueRings() const override;
    void fields(Fields& f) override;

private:
    /// All that painting starts from.
    struct Sketch;

    std::function<void()> workAhead() override;
    void awake() override;
    Sketch sketch() const;
    Brush makeBrush(Vec2 stretch) const;
    Outline ownOutline(Random& random) const;
    std::vector<Outline> shapeOf(Random& random, bool& fromCollider) const;
    SolidDesign designOf(const Brush& brush, const Region& region, Vec2 stretch) const;
    Painting paintAll(const Sketch& sketch) const;
    std::optional<CoursePattern> paintFront(Brush& brush, const Region& region, bool shadedCourses) const;
    MeshPtr paintSides(Brush brush, const Region& region, Vec2 stretch) const;
    void addWalls() const;
    void usePattern(const CoursePattern& pattern);
    MeshPtr finish(Mesh mesh, Vec2 stretch) const;
    Vec2 stretch() const;

    std::shared_ptr<const Painting> painting_;
    /// From `workAhead` until `awake`.
    struct Ahead {
        SolidDesign design;
        Painting painting;
    };
    std::optional<Ahead> paintedAhead_;
};

void parseField(std::string_view text, Solid::Holes& holes);

}  // namespace tq
