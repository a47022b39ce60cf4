/*
 * Reads the icon files into a library the first time an `Icon` is built from a name, and then
 * hands out pointers into it. `ShapeRecord` brings each kind of shape down to plain points: it
 * rounds corners, drops repeats and, for a filled shape, adds triangles. Too few points or a name
 * used twice fail while the library loads.
 */
#include "platform/ui/graphics/Icon.h"

#include "platform/base/Assets.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulator.h"
#include "platform/scene/Fields.h"

#include <map>

namespace tq {
namespace {

constexpr float degreesPerSegment = 9;
constexpr int segmentsPerCorner = 5;
constexpr float samePointDistance = 1e-3f;

// One segment for about 9 degrees, so a full circle has 40, and at least one for a short arc.
Outline smoothArc(Vec2 centre, float radius, Vec2 angles) {
    const int segments = std::max(1, roundToInt(std::abs(angles[1] - angles[0]) / degreesPerSegment));
    return arcPoints(centre, Vec2(radius), angles[0], angles[1], segments);
}

/// Replaces each corner by a curve that leaves its edges at a distance of `reach`.
Outline rounded(const Outline& corners, float reach, bool closed) {
    Outline points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        // Goes no further than half of the edge, so that neighbouring curves cannot overlap: on an
        // edge of 10 a reach of 8 becomes 5. The ends of an open line stay put, and `dropRepeats`
        // later removes their coinciding points.
        const auto towards = [&](Vec2 other) {
            const bool isEnd = !closed && (i == 0 || i + 1 == count);
            return corner +
                   normalized(other - corner) * (isEnd ? 0 : std::min(reach, glm::distance(other, corner) / 2));
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            const float t = float(step) / segmentsPerCorner;
            // A quadratic curve between the two points, with the corner as its control point.
            points.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return points;
}

void dropRepeats(Outline& points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < samePointDistance; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // The edge back to the start is implied, so a last point that lies on the first would make an
    // edge of no length.
    if (closed && points.size() > 1 && same(points.front(), points.back()))
        points.pop_back();
}

struct ShapeRecord : IconShape {
    void fields(Fields& f) {
        Outline line;
        Outline polygon;
        std::optional<Vec4> box;
        std::optional<Vec3> circle;
        std::optional<Vec2> arc;
        float round = 0;
        FIELDS(f, line, polygon, box, circle, arc, round, color);
        // These defaults rest on the fields read above and must be set before `stroke` and
        // `bottomColor` are read, which may replace them. A line or an arc is open and 2 wide;
        // other shapes are filled.
        closed = line.empty() && !arc;
        strokeWidth = closed ? 0 : 2;
        bottomColor = color;
        f("stroke", strokeWidth);
        FIELDS(f, bottomColor);

        if (circle)
            points = smoothArc(*circle, circle->z, arc.value_or(Vec2(0, 360)));
        else if (box)
            points = {{box->x, box->y}, {box->z, box->y}, {box->z, box->w}, {box->x, box->w}};
        else
            points = closed ? polygon : line;
        finish(round);
    }

    void finish(float round) {
        // A line without width is filled and so closed. Rounding, dropping repeats and the least
        // number of points depend on this.
        closed = closed || strokeWidth <= 0;
        if (round > 0)
            points = rounded(points, round, closed);
        dropRepeats(points, closed);
        if (points.size() < (closed ? 3 : 2))
            fail("it has too few points");
        bounds = boundsOf(points);
        if (strokeWidth <= 0) {
            // Turned before the triangulation, since the triangles index the points in their final
            // order.
            points = counterClockwise(std::move(points));
            std::ranges::copy(triangulatePolygon(points), std::back_inserter(triangles));
        }
    }
};

class IconLibrary {
public:
    IconLibrary() {
        for (const std::string& file : assets::list("ui/icons", ".xml"))
            Fields::readFile(file.substr(0, file.rfind('.')), *this);
    }

    const IconArt& find(std::string_view name) const {
        const auto found = icons_.find(name);
        if (found == icons_.end())
            fail("there is no icon {}", name);
        return found->second;
    }

    void fields(Fields& f) {
        Entry entry{*this};
        f("icon", entry);
    }

private:
    struct Entry {
        IconLibrary& library;

        void fields(Fields& f) const {
            std::string name;
            Vec2 size(24);
            std::vector<ShapeRecord> shape;
            FIELDS(f, name, size, shape);
            if (!library.icons_.emplace(name, IconArt{size, {shape.begin(), shape.end()}}).second)
                fail("there are two icons named {}", name);
        }
    };

    // A map leaves its nodes in place, so the pointers held by `Icon` stay valid. `std::less<>`
    // lets `find` search by a `string_view` without making a string.
    std::map<std::string, IconArt, std::less<>> icons_;
};

}  // namespace

Icon::Icon(std::string_view name) : name_(name) {
    static const IconLibrary library;
    if (!name.empty())
        art_ = &library.find(name);
}

void parseField(std::string_view text, Icon& value) {
    value = Icon(text);
}

}  // namespace tq
