/*
 * Turns a solid's fields into meshes in two stages: `sketch` settles shape, random state and
 * design without changing the solid, and `paintAll` makes the painting from that. `workAhead` can
 * paint early; `awake` sketches again, takes the early painting if its design still matches, and
 * then sets up collider, walls, material and mesh. Painting is done at the size the solid has in
 * the world, and `finish` divides the stretch out again, so details keep their size on scaled
 * objects.
 */
#include "terrain/solids/Solid.h"

#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "terrain/builders/outline/ColliderOutline.h"
#include "terrain/builders/outline/Outlines.h"

namespace tq {

REGISTER_COMPONENT(Solid);

namespace {

/// Walls are drawn before the fronts of all their neighbours.
constexpr int wallOrderOffset = -20;

// A radius of 5 gives 25 sides; the upper limit is reached at a radius of about 20.7.
int sidesForRoundness(float radius) {
    return roundToInt(clampTo(10 + radius * 3, 10.f, 72.f));
}

void scaleRings(std::vector<Outline>& rings, Vec2 scale) {
    for (Outline& ring : rings)
        for (Vec2& point : ring)
            point *= scale;
}

// A polygon collider comes first and may give several rings; a circle is turned into corners and
// moved by its offset.
std::vector<Outline> colliderRings(const SceneObject& object) {
    if (const auto* polygon = object.find<PolygonCollider>())
        return polygon->paths();
    const auto* circle = object.find<CircleCollider>();
    if (!circle)
        return {colliderOutline(object)};
    Outline outline = circleOutline(circle->radius(), sidesForRoundness(circle->radius()));
    for (Vec2& point : outline)
        point += circle->offset();
    return {outline};
}

}  // namespace

void parseField(std::string_view text, Solid::Holes& holes) {
    // Cleared first, so that parsing again replaces the holes instead of adding to them.
    holes.outlines.clear();
    for (const std::string_view hole : splitText(text, ";")) {
        Outline& outline = holes.outlines.emplace_back();
        for (const std::string_view point : splitText(hole, ","))
            parseField(point, outline.emplace_back());
    }
}

void Solid::fields(Fields& f) {
    MeshRenderer::fields(f);
    FIELDS(f, points, band, island, radius, size, holes, tunnels, sides, unevenness, roughness, seed, sunlit, shadowed,
           haze, facets, courses, trim, turf, depth, wallMaterial);
}

// Carries the outline twice: `shape` in the object's own units, for the collider, and `region`
// stretched, for painting.
struct Solid::Sketch {
    Brush brush;
    std::vector<Outline> shape;  ///< Before stretching.
    bool fromCollider = false;
    Region region;
    SolidDesign design;
    Vec2 stretch;
};

// A level's solids are painted side by side before any of them wakes.
std::function<void()> Solid::workAhead() {
    auto ahead = std::make_shared<const Sketch>(sketch());
    // Without a job, `awake` finds the held painting by itself, or paints if it has been dropped
    // by then.
    if (knownPainting(ahead->design))
        return {};
    // The job shares the sketch but reads the other fields through `this`, so the solid has to
    // outlive it.
    return [this, ahead] { paintedAhead_ = Ahead{ahead->design, paintAll(*ahead)}; };
}

void Solid::awake() {
    // Sketched afresh, as the object may have changed since `workAhead`; comparing the designs
    // below shows whether the early painting still fits.
    const Sketch now = sketch();
    // A collider that gave the shape keeps its own paths, unless holes were cut into it.
    if (auto* collider = object().find<PolygonCollider>(); collider && (!now.fromCollider || now.shape.size() > 1))
        collider->setPaths(now.shape);
    // The function runs inside this call or not at all, so the early painting is moved out once at
    // most. If an equal painting is already held, the early one is dropped by the reset below.
    painting_ = paintingOf(now.design, [&] {
        const bool ready = paintedAhead_ && paintedAhead_->design == now.design;
        return ready ? std::move(paintedAhead_->painting) : paintAll(now);
    });
    paintedAhead_.reset();
    if (painting_->walls)
        addWalls();
    if (painting_->pattern)
        usePattern(*painting_->pattern);
    setMesh(painting_->front);
    // This has to come last, because sketching and painting read `color`. By now the mesh carries
    // it.
    color = Color::white();
}

Solid::Sketch Solid::sketch() const {
    const Vec2 stretched = stretch();
    Brush brush = makeBrush(stretched);
    bool fromCollider = false;
    std::vector<Outline> shape = shapeOf(brush.random, fromCollider);
    std::vector<Outline> rings = shape;
    scaleRings(rings, stretched);
    Region region(std::move(rings));
    if (region.rings().empty())
        fail("it has no shape: give it points, a size or a radius");
    // Made after `shapeOf` has drawn its numbers, so that `chance` stands for the state from which
    // painting goes on, and before brush and region are moved away.
    SolidDesign design = designOf(brush, region, stretched);
    return {std::move(brush), std::move(shape), fromCollider, std::move(region), std::move(design), stretched};
}

SolidDesign Solid::designOf(const Brush& brush, const Region& region, Vec2 stretch) const {
    return {.rings = region.rings(),
            .chance = Random(brush.random).nextBits(),
            .colors = {color, sunlit, shadowed, haze},
            .frame = {brush.up, brush.right, stretch},
            .roughness = roughness,
            .depth = depth,
            .facets = facets,
            .courses = courses,
            .trim = trim,
            .turf = turf,
            // Haze is painted into the vertex colours, which the pattern would only tint, and another shader would
            // show the bare shape.
            .shadedCourses = haze.a <= 0 && (!material || material->shader == "flat")};
}

Painting Solid::paintAll(const Sketch& sketch) const {
    Brush brush = sketch.brush;
    Region region = sketch.region;
    // Done before walls and front are painted, so that both follow the same edge. With a trim, the
    // edges stay as they are.
    if (facets && !trim)
        region = roughened(region, facets->size, roughness, brush.up, brush.random);
    // The walls get a copy of the brush, so what they draw leaves the random details of the front
    // unchanged.
    MeshPtr walls = depth > 0 ? paintSides(brush, region, sketch.stretch) : nullptr;
    std::optional<CoursePattern> pattern = paintFront(brush, region, sketch.design.shadedCourses);

    std::vector<Outline> opaque = color.a >= 1 ? region.rings() : std::vector<Outline>();
    // Back to the object's own units, as `finish` does for the mesh.
    scaleRings(opaque, 1.f / sketch.stretch);
    return {finish(std::move(brush.mesh), sketch.stretch), std::move(walls), std::move(opaque), pattern};
}

std::span<const Outline> Solid::opaqueRings() const {
    const bool plain = !material || ((material->shader == "flat" || material->shader == "courses") &&
                                     material->blend == Blend::Alpha && !material->cullsBackFaces &&
                                     material->tint().a >= 1 && !material->texture());
    // Another mesh, a texture or any see-through colour would make the stored rings claim more
    // than is really covered, so none are given.
    if (!painting_ || mesh() != painting_->front || color.a < 1 || texture || !plain)
        return {};
    return painting_->opaqueRings;
}

Vec2 Solid::stretch() const {
    const Mat4& world = object().worldMatrix();
    // Lengths of the axes, so turning the object changes nothing and mirroring gives no negative
    // scale.
    const Vec2 scale(glm::length(world[0]), glm::length(world[1]));
    // One that is to grow from nothing is painted for its natural size.
    return std::min(scale.x, scale.y) > 0.01f ? scale : Vec2(1);
}

// `up` and `right` are the world's directions as the object sees them. Turned by 90 degrees, with
// axes (0, 1) and (-1, 0), it gets (1, 0) for `up`, so turf still grows upward.
Brush Solid::makeBrush(Vec2 stretch) const {
    const Mat4& world = object().worldMatrix();
    const Vec2 place = object().position2D();
    // The place counts to one decimal: 12.31 and 12.34 give the same seed. `seed` tells apart
    // solids at the same spot.
    return {.random = Random(seedFromText(fmt::format("{:.1f} {:.1f} {}", place.x, place.y, seed))),
            .color = color,
            .sunlit = sunlit,
            .shadowed = shadowed,
            .up = normalized(Vec2(world[0].y, world[1].y) / stretch),
            .right = normalized(Vec2(world[0].x, world[1].x) / stretch)};
}

// Only the island and the lump draw from `random`, so the kind of shape also decides where later
// painting starts in the sequence.
Outline Solid::ownOutline(Random& random) const {
    if (!points.empty())
        return points;
    if (!band.path.empty())
        return band.outline();
    if (island.x > 0)
        return islandOutline(island, random);
    if (radius.x > 0)
        return lumpOutline(radius, sides > 0 ? sides : sidesForRoundness(radius.x), unevenness, random);
    return size.x > 0 ? rectangleOutline(size) : Outline();
}

std::vector<Outline> Solid::shapeOf(Random& random, bool& fromCollider) const {
    std::vector<Outline> rings{ownOutline(random)};
    // Also the case for a band whose path has a single point, since its outline is empty.
    fromCollider = rings.front().empty();
    if (fromCollider)
        rings = colliderRings(object());
    // Behind the outline, because `Region` takes the first ring for the outline and the others for
    // holes.
    rings.insert(rings.end(), holes.outlines.begin(), holes.outlines.end());
    for (const Band& tunnel : tunnels)
        rings.push_back(tunnel.outline());
    return rings;
}

std::optional<CoursePattern> Solid::paintFront(Brush& brush, const Region& region, bool shadedCourses) const {
    std::optional<CoursePattern> pattern;
    if (courses) {
        // `paintPattern` may also give nothing; the courses are then painted in full, as if the
        // shader were not allowed.
        pattern = shadedCourses ? courses->paintPattern(brush, region) : std::nullopt;
        if (!pattern)
            courses->paint(brush, region);
    } else if (facets) {
        facets->paint(brush, region);
    } else {
        const Triangulation plain = region.triangulated();
        for (const auto& [a, b, c] : plain.triangles)
            brush.fill({plain.points[a], plain.points[b], plain.points[c]}, color);
    }
    if (trim)
        trim->paint(brush, region);
    if (turf)
        turf->paint(brush, region);
    // Trim and turf come after the pattern. Resizing keeps the coordinates already there and fills
    // up with (-1, -1), so that each vertex has one.
    if (pattern)
        brush.mesh.uvs.resize(brush.mesh.vertexCount(), Vec2(-1));
    return pattern;
}

MeshPtr Solid::paintSides(Brush brush, const Region& region, Vec2 stretch) const {
    const Color top = turf ? turf->color : brush.lit(color, 0.25f);
    paintWalls(brush, region, depth, top, facets && !trim);
    return finish(std::move(brush.mesh), stretch);
}

void Solid::usePattern(const CoursePattern& pattern) {
    // A copy, so that others using the same material keep their shader and values.
    MaterialPtr look = material ? material->copy() : std::make_shared<Material>();
    look->shader = "courses";
    look->setVector("_Cell", pattern.cell);
    look->setVector("_Bounds", pattern.bounds);
    look->setNumber("_Seed", pattern.seed);
    look->setColor("_Base", pattern.base);
    look->setColor("_Sunlit", pattern.sunlit);
    look->setColor("_Shadowed", pattern.shadowed);
    material = std::move(look);
}

void Solid::addWalls() const {
    // As a child, the walls are stretched along with the solid; their mesh was divided by the same
    // stretch as the front.
    SceneObject& walls = scene().create("Walls", &object());
    walls.layer = object().layer;
    MeshRenderer& renderer = walls.add<MeshRenderer>();
    renderer.setMesh(painting_->walls);
    renderer.sortingLayer = sortingLayer;
    renderer.sortingOrder = sortingOrder + wallOrderOffset;
    renderer.material = wallMaterial;
}

// `stretch` never returns a zero, so the division holds. Haze changes the colour but keeps each
// vertex's alpha; with a haze alpha of 0 nothing changes.
MeshPtr Solid::finish(Mesh mesh, Vec2 stretch) const {
    const Vec3 scale(stretch, 1);
    for (Vec3& position : mesh.positions)
        position /= scale;
    for (Color& vertexColor : mesh.colors)
        vertexColor = lerpClamped(vertexColor, haze.withAlpha(vertexColor.a), haze.a);
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace tq
