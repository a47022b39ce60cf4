/*
 * Checks that solids look right and agree with their colliders. The cases spawn solids from XML or
 * from kit templates, then compare the shown mesh with the collider's region, with another solid's
 * mesh, or with pixels of the rendered picture. Random points come from fixed seeds, so a failure
 * repeats. Courses are drawn in two ways, by a shader or as triangles, and a haze with the lowest
 * alpha selects the triangles wherever a test needs them.
 */
#include "terrain/solids/Solid.h"

#include "platform/physics/PolygonCollider.h"
#include "support/ExpectedError.h"
#include "support/MeshMeasures.h"
#include "support/PictureTest.h"
#include "support/SceneTest.h"
#include "terrain/builders/TileMesh.h"

#include <set>

namespace tq {
namespace {

using Solids = SceneTest;

// Looks at x and y only, so triangles at any depth count. The cost grows with points times
// triangles, which is fine for the few hundred points used here.
bool covers(const Mesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(mesh.positions[mesh.indices[i + k]]); };
        if (contains(Outline{corner(0), corner(1), corner(2)}, point))
            return true;
    }
    return false;
}

// Sharing is tested by comparing pointers, not contents. Position, rotation and scale must
// separate meshes too, since the look of a solid depends on where and how it stands.
TEST_F(Solids, EqualOnesShareTheirMeshButNoneThatLookDifferent) {
    const auto meshOf = [&](std::string_view place, std::string_view look, std::string_view facets) {
        return spawn(
                   fmt::format(R"(<object {}><Solid size="9 7" {}><facets {}/></Solid></object>)", place, look, facets))
            .get<Solid>()
            .mesh();
    };
    const MeshPtr first = meshOf("", "", "");
    EXPECT_EQ(meshOf("", "", ""), first);
    for (const auto* place : {R"(position="5 0")", R"(rotation="30")", R"(scale="2")"})
        EXPECT_NE(meshOf(place, "", ""), first) << place;
    for (const auto* look : {R"(color="#FF0000")", R"(haze="#FFFFFF80")", R"(seed="3")", R"(roughness="0.5")"})
        EXPECT_NE(meshOf("", look, ""), first) << look;
    EXPECT_NE(meshOf("", "", R"(relief="2")"), first);
}

// A tree read from a file paints its solids together before waking; one that wakes later paints its own.
TEST_F(Solids, LookTheSameWhetherPaintedAheadOrOnWaking) {
    // The three solids cover a circle, a box and a polygon with a hole, so the order of painting
    // is tried on different shapes and patterns.
    const std::string rocks = R"(<object active="{}">
        <object position="3 1"><Solid radius="8" unevenness="0.2" depth="2"><facets/></Solid></object>
        <object position="-9 4" rotation="20"><Solid size="12 5"><courses/><trim/></Solid></object>
        <object><PolygonCollider points="0 0, 9 0, 4 6"/><Solid holes="3 1, 5 1, 4 3"><facets/></Solid></object>
    </object>)";
    // Copies the meshes, because the first tree is destroyed before the second is spawned.
    const auto paintings = [](SceneObject& root) {
        std::vector<Mesh> meshes;
        for (const Solid* solid : root.findAllInChildren<Solid>())
            meshes.push_back(*solid->mesh());
        return meshes;
    };
    // Spawned inactive, the solids miss the painting of the whole tree and paint their own when
    // they wake.
    SceneObject& woken = spawn(fmt::format(fmt::runtime(rocks), "false"));
    woken.setActive(true);
    const std::vector<Mesh> onWaking = paintings(woken);
    // Without this the second tree could be handed the first one's meshes, and the test would
    // compare them with themselves.
    woken.destroy();
    runFrames(1);  // Lets the gallery forget them.

    const std::vector<Mesh> ahead = paintings(spawn(fmt::format(fmt::runtime(rocks), "true")));
    ASSERT_EQ(ahead.size(), 3U);
    for (std::size_t i = 0; i < ahead.size(); ++i) {
        EXPECT_EQ(ahead[i].positions, onWaking[i].positions) << i;
        EXPECT_EQ(ahead[i].colors, onWaking[i].colors) << i;
    }
}

TEST_F(Solids, WhatIsSeenCoversWhatIsHitAndLittleMore) {
    const std::string cave = R"(points="0 0, 30 -4, 34 20, 20 12, 2 22" holes="5 4, 14 3, 12 10; 22 2, 28 2, 28 9")";
    // The number is how far the picture may reach beyond the collider: rough outlines get 1, built
    // ones 0.1. In a path, a third number is the width at that point.
    const std::pair<std::string, float> cases[] = {
        {R"(template="kit/rock" )" + cave, 1},
        {R"(template="kit/island" width="30")", 1},
        {R"(template="kit/masonry" )" + cave, 0.1},
        {R"(template="kit/machinery" striped="true" )" + cave, 0.1},
        {R"(template="kit/wall" path="0 0, 20 0, 20 12, 8 20")", 0.1},
        {R"(template="kit/cave" points="-20 -20, 60 -20, 60 40, -20 40" path="0 0, 20 0 9, 40 20")", 1},
        {R"(template="kit/planks" radius="9")", 0.1},
    };
    for (const auto& [attributes, overhang] : cases) {
        SceneObject& solid = spawn("<object " + attributes + "/>");
        EXPECT_EQ(solid.tag, "platform");
        const Region hit(solid.get<PolygonCollider>().paths());
        const Mesh& seen = shownMesh(solid);
        // The depth is positive inside the collider and negative outside, so no vertex may lie
        // further out than the overhang.
        for (const Vec3& vertex : seen.positions)
            ASSERT_GT(hit.depthAt(vertex), -overhang) << attributes;
        Random random(1);
        for (int i = 0; i < 200; ++i) {
            // The braces fix the order of the two random calls, x before y. As function arguments
            // they could be evaluated in either order, and the points would depend on the
            // compiler.
            const Vec2 point = hit.bounds().min + hit.bounds().size() * Vec2{random.value(), random.value()};
            // Points outside or less than 0.01 deep are skipped, since rounding may leave the very
            // edge uncovered. All deeper ones must lie under some triangle.
            ASSERT_TRUE(hit.depthAt(point) < 0.01f || covers(seen, point)) << attributes;
        }
    }
}

// A software renderer pays for every layer of a face, so blocks and joints share it rather than lie on a ground. A
// faint haze keeps them triangles.
TEST_F(Solids, CoursesPaintEachPartOfABoxOnce) {
    for (const auto* haze : {"#00000000", "#00000001"}) {
        for (const auto* courses : {R"(size="3 1.5")", R"(size="2 2" stagger="0")", R"(upright="true")"}) {
            const Mesh& seen = shownMesh(spawn(
                fmt::format(R"(<object><Solid size="12 6" haze="{}"><courses {}/></Solid></object>)", haze, courses)));
            // The face measures 12 * 6 = 72. Overlaps would make the sum of the triangles larger
            // and gaps would make it smaller. Both together could cancel out, so the random points
            // below look for gaps on their own.
            EXPECT_NEAR(std::abs(clockwiseArea(seen)), 72, 0.5) << courses;
            Random random(2);
            for (int i = 0; i < 300; ++i)
                ASSERT_TRUE(covers(seen, Vec2{12 * random.value() - 6, 6 * random.value() - 3})) << courses;
        }
    }
}

// Where a corner of one piece lies on the side of another between its corners, rounding leaves a crack between them,
// a pixel wide in places, through which what lies behind the solid shows.
TEST_F(Solids, ThePiecesOfCoursesMeetCornerToCorner) {
    for (const auto* courses : {R"(size="3 1.5")", R"(size="2 2" stagger="0")", R"(size="2 1" stagger="0.3")",
                                R"(upright="true")", R"(size="1.5 3" upright="true" joint="0.3")"}) {
        const Mesh& seen = shownMesh(spawn(
            fmt::format(R"(<object><Solid size="12 6" haze="#00000001"><courses {}/></Solid></object>)", courses)));
        std::vector<Vec2> corners;
        for (const Vec3& position : seen.positions)
            corners.emplace_back(position);
        int onSides = 0;
        for (std::size_t i = 0; i < seen.indices.size(); ++i) {
            const Vec2 from = corners[seen.indices[i]];
            // The third corner of a triangle, where i % 3 is 2, is followed by its first, two
            // places back.
            const Vec2 to = corners[seen.indices[i % 3 == 2 ? i - 2 : i + 1]];
            const float length = glm::distance(from, to);
            for (const Vec2 corner : corners) {
                // Gives the corner's place along the side as a fraction, 0 at one end and 1 at the
                // other. For a side from (0, 0) to (3, 0) and a corner at (1, 0) it is 3 / 9, a
                // third of the way, and the distance below is 0, so that corner is counted. A side
                // without length gives NaN in both, which fails the comparisons and is not
                // counted.
                const float along = glm::dot(corner - from, to - from) / (length * length);
                // The cross product is the side's length times the corner's distance from its
                // line, so dividing by the length leaves the distance.
                const float off = std::abs(cross(to - from, corner - from)) / length;
                // Corners at either end are where the pieces are meant to meet, and do not count.
                if (off < 1e-4f && glm::distance(corner, from) > 1e-4f && glm::distance(corner, to) > 1e-4f &&
                    along > 0 && along < 1)
                    ++onSides;
            }
        }
        EXPECT_EQ(onSides, 0) << courses;
    }
}

using SolidPictures = PictureTest;

// The faintest haze keeps the triangles, which the shader must match block for block.
TEST_F(SolidPictures, TheShaderPaintsCoursesAsTheirTrianglesWould) {
    // Smoothing would mix neighbouring colours in the sampled pixels near the lips and joints.
    display().antialiasing = 0;
    // Different red, green and blue make a tint that is applied in only one of the two ways show
    // up in the comparison.
    setGlobalColor("_AmbientImitation", {1, 0.8f, 0.6f, 1});
    const auto colorsOf = [&](std::string_view courses, std::string_view haze) {
        SceneObject& solid = spawn(fmt::format(R"(<object><Solid size="18 12" color="#B08860" sunlit="#FFF0D0" haze="{}"
                                                 material="ambient"><courses {}/></Solid></object>)",
                                               haze, courses));
        // In the middle of a block, on its lip, and on the joint above it; then the same for columns.
        std::vector<Color> seen;
        for (const Vec2 place : {Vec2(0, 1), Vec2(0, 2.35f), Vec2(0, 3), Vec2(1, 0), Vec2(2.35f, 0), Vec2(3, 0)})
            seen.push_back(colorAt(place.x, place.y));
        // The next solid is spawned in the same place, so this one must not be drawn any more.
        solid.setActive(false);
        return seen;
    };
    // Without stagger and variety the blocks lie where the sampled places expect them, and their
    // tones do not differ by chance.
    for (const auto* courses : {R"(size="6 3" joint="0.6" stagger="0" variety="0")",
                                R"(size="3 6" joint="0.6" stagger="0" variety="0" upright="true")"}) {
        const std::vector<Color> shaded = colorsOf(courses, "#00000000");
        const std::vector<Color> painted = colorsOf(courses, "#00000001");
        for (std::size_t i = 0; i < shaded.size(); ++i)
            EXPECT_THAT(shaded[i], IsColor(painted[i].r, painted[i].g, painted[i].b)) << courses << " at " << i;
    }
}

// Each block takes a tone of its own, in the shader as in the triangles.
TEST_F(SolidPictures, TheShaderVariesTheToneOfTheBlocks) {
    display().antialiasing = 0;
    spawn(
        R"(<object><Solid size="18 6" color="#808080"><courses size="3 3" stagger="0" variety="0.3"/></Solid></object>)");
    std::set<std::uint32_t> tones;
    // Blocks of 3 by 3 fill the 18 by 6 face in six columns and two rows. Their centres are at x =
    // -7.5, -4.5 and so on to 7.5, and at y = -1.5 and 1.5.
    for (int block = 0; block < 6; ++block)
        for (const float y : {-1.5f, 1.5f})
            tones.insert(colorAt(-7.5f + 3 * float(block), y).packed());
    // Some of the twelve blocks may get the same tone by chance, so half as many different ones
    // are enough.
    EXPECT_GE(tones.size(), 6U);
}

TEST_F(Solids, ATunnelIsAsWideAsItsPathSays) {
    const Region rock(spawn(R"(<object template="kit/cave" points="-20 -20, 60 -20, 60 60, -20 60" width="10"
        path="0 0, 30 0, 30 20, 30 40 6"/>)")
                          .get<PolygonCollider>()
                          .paths());
    // The middle of a tunnel 10 wide is 5 away from the rock, hence the negative depth.
    EXPECT_NEAR(rock.depthAt({15, 0}), -5, 1e-3);
    EXPECT_NEAR(rock.depthAt({30, 12}), -5, 1e-3);
    // The last point of the path sets its own width of 6, so 3 to the side of it is exactly on the
    // wall.
    EXPECT_NEAR(rock.depthAt({33, 40}), 0, 1e-3);
    EXPECT_GT(rock.depthAt({15, 20}), 0);
}

TEST_F(Solids, AnIslandIsTheSameEveryTimeAndDiffersBySeed) {
    const auto outline = [](int seed) {
        return spawn(fmt::format(R"(<object template="kit/island" seed="{}"/>)", seed)).get<PolygonCollider>().points();
    };
    // The points are compared exactly, so one seed has to give the same outline to the last bit.
    EXPECT_EQ(outline(1), outline(1));
    EXPECT_NE(outline(1), outline(2));
}

TEST_F(Solids, TakeTheirShapeFromAColliderWhateverTheScale) {
    SceneObject& scaled = spawn(R"(<object scale="12 6"><BoxCollider/><Solid style="masonry"/></object>)");
    SceneObject& sized = spawn(R"(<object><BoxCollider size="12 6"/><Solid style="masonry"/></object>)");
    // A unit box scaled to 12 by 6 gets as many triangles as a box of that size, so blocks are
    // measured in the world. The vertices stay in the object's own units, and the right side is at
    // 0.5.
    EXPECT_EQ(shownMesh(scaled).triangleCount(), shownMesh(sized).triangleCount());
    EXPECT_NEAR(shownMesh(scaled).bounds().max.x, 0.5f, 1e-5);

    // This expectation lasts until the end of the test, so only the solid without a shape may
    // follow it.
    const ExpectedError shapeless("it has no shape");
    spawn(R"(<object template="kit/rock"/>)");
}

TEST_F(Solids, AThemeReachesIntoTemplatesAndEndsWithItsObject) {
    spawn(R"(<object>
        <object theme="depth">
          <object name="Deep" template="kit/rock" size="9"/>
          <object name="Tiles" template="kit/zone-good"/>
        </object>
        <object name="Flat" template="kit/rock" size="9"/></object>)");
    // The themed rock has walls that reach back beyond z = 1, while its twin outside the themed
    // object has none.
    EXPECT_GT(shownMesh(*Ref(named("Deep").findDescendant("Walls"))).bounds().max.z, 1);
    EXPECT_TRUE(named("Tiles").get<TileMesh>().Make3D);
    EXPECT_FALSE(named("Flat").findDescendant("Walls"));
    // An unknown theme is an error and does not fall back to a default.
    EXPECT_THROW(spawn(R"(<object theme="venus"/>)"), Error);
}

TEST_F(Solids, TheWholeKitBuildsInEveryTheme) {
    for (const char* theme : {"earth", "mars", "dark", "depth"})
        for (const char* sheet : {"solids", "props"})
            EXPECT_NO_THROW(spawn(fmt::format(R"(<object template="kit-sheets/{}" theme="{}"/>)", sheet, theme)));
}

}  // namespace
}  // namespace tq
