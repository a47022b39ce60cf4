/*
 * Draws a flight over a picture of its level. drawChart picks the world area, resizes the display
 * to its proportions, hides all but the level and the rocket, captures the picture and lets a Pen
 * add the grid and the path. The camera and the Pen must cover the same area, or the drawing would
 * not lie on the level. The level of the flight must still be loaded, and the scene is left
 * changed: components stay disabled and the chart's camera stays in place.
 */
#include "playtest/pilot/Chart.h"

#include "core/GameController.h"
#include "core/controller/LevelView.h"
#include "core/rocket/RocketScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playtest/pilot/Trial.h"
#include "playtest/pilot/control/FlightModel.h"

namespace tq {
namespace {

constexpr Vec2 largestPicture{1800, 1200};
constexpr float margin = 14;
constexpr Color paper = Color::fromBytes(104, 128, 156);
constexpr Color pathColor = Color::fromBytes(255, 224, 64);
constexpr Color failureColor = Color::fromBytes(255, 40, 40);

/// Five rows of three bits, one octal digit each, from the top: "0" to "9", then the minus sign.
constexpr std::array<unsigned, 11> glyphs{075557, 026227, 071747, 071717, 055711, 074717,
                                          074757, 071122, 075757, 075717, 000700};

/// Draws on a picture of the level, in world coordinates.
class Pen {
public:
    Pen(Bitmap& picture, const Rect& view) : picture_(picture), view_(view) {}

    void dot(Vec2 place, int radius, Color color) {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius)
                    blend(toPixel(place) + IVec2(x, y), color);
    }

    void line(Vec2 from, Vec2 to, int radius, Color color) {
        // As many steps as pixels along the longer side, so the line has no gaps; at least one, so
        // a line without length still shows. The end is left out, and a translucent line is meant
        // for radius 0, since overlapping dots blend more than once.
        const IVec2 extent = glm::abs(toPixel(to) - toPixel(from));
        const int steps = std::max({extent.x, extent.y, 1});
        for (int i = 0; i < steps; ++i)
            dot(lerpClamped(from, to, float(i) / float(steps)), radius, color);
    }

    /// Up and to the right of the place.
    void number(Vec2 place, int value, Color color) {
        constexpr int zoom = 2;
        IVec2 corner = toPixel(place) + 2 * zoom;
        for (const char digit : std::to_string(value)) {
            // Pixel rows run upwards like the world, so y = 0 is the bottom row and reads the last
            // octal digit. For "7", 071122, that is 2, binary 010, which sets the middle column.
            const unsigned glyph = digit == '-' ? glyphs.back() : glyphs.at(std::size_t(digit - '0'));
            for (int y = 0; y < 5 * zoom; ++y)
                for (int x = 0; x < 3 * zoom; ++x)
                    if (glyph >> (y / zoom * 3 + 2 - x / zoom) & 1U)
                        blend(corner + IVec2(x, y), color);
            corner.x += 4 * zoom;
        }
    }

private:
    IVec2 toPixel(Vec2 place) const { return (place - view_.min) / view_.size() * Vec2(picture_.size); }

    void blend(IVec2 pixel, Color color) {
        // Dots and digits may reach over the edge, and those pixels are skipped.
        if (pixel != glm::clamp(pixel, IVec2(0), picture_.size - 1))
            return;
        const Color below = picture_.colorAt(pixel.x, pixel.y);
        picture_.at(pixel.x, pixel.y) = lerpClamped(below, color, color.a).withAlpha(1).packed();
    }

    Bitmap& picture_;
    Rect view_;
};

Rect areaToShow(const FlightResult& flight) {
    const Vec2 start = game().RocketPosition->position2D();
    const float range = game().rocket->maxDistanceFormStartPosition;
    Rect area = levelBounds();
    for (const Vec2 point : flight.path)
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    // The area is cut to the rocket's range before the margin is added. With the start at 0 and a
    // range of 100, a stretch from -250 to 80 becomes -114 to 94.
    return {glm::max(area.min, start - range) - margin, glm::min(area.max, start + range) + margin};
}

void showLevelAlone(const Rect& area) {
    for (Component* component : scene().findAll<Component>()) {
        const SceneObject& object = component->object();
        const bool isShown = object.isInside(*game().loadedLevel) || object.isInside(game().rocket->object());
        if (dynamic_cast<Camera*>(component) || dynamic_cast<Canvas*>(component) ||
            (dynamic_cast<Renderer*>(component) && !isShown))
            component->setEnabled(false);
    }
    game().rocket->compassArrow->setActive(false);
    layOutInterface();

    constexpr float distance = 200;
    SceneObject& object = scene().create("ChartCamera");
    object.setPosition(Vec3(area.center(), -distance));
    Camera& camera = object.add<Camera>();
    // Half the height, as an orthographic camera counts it; the width follows from the picture's
    // shape, which drawChart has already fitted to the area.
    camera.orthographicSize = area.size().y / 2;
    camera.cullingMask = game().cam->cullingMask;
    camera.backgroundColor = paper;
}

void drawGrid(Pen& pen, const Rect& area) {
    const int spacing = std::max(area.size().x, area.size().y) > 350 ? 20 : 10;
    for (const int axis : {0, 1}) {
        // Begins at the first multiple of the spacing inside the area: -37 with a spacing of 10
        // gives -30. Rounding up works for negative values too.
        for (int value = int(std::ceil(area.min[axis] / float(spacing))) * spacing; float(value) < area.max[axis];
             value += spacing) {
            Vec2 from = area.min;
            Vec2 to = area.max;
            // Both ends get the same value on this axis and keep the area's edges on the other, so
            // the numbers stand along the lower and left edges.
            from[axis] = to[axis] = float(value);
            pen.line(from, to, 0, Color::white().withAlpha(value % 100 == 0 ? 0.35f : 0.14f));
            pen.number(from, value, Color::white());
        }
    }
}

void drawPath(Pen& pen, const FlightResult& flight) {
    constexpr float longestStride = 7;
    // Points of the path count as one decisionInterval apart, so the index gives the time. The
    // added half rounds to the nearest whole number, where a quotient such as 49.999 would be cut
    // to 49.
    constexpr auto perSecond = std::size_t(1 / decisionInterval + 0.5f);
    for (std::size_t i = 1; i < flight.path.size(); ++i) {
        const Vec2 point = flight.path[i];
        // A stride this long is a jump rather than flight, and is drawn thin and faint.
        const bool jumped = glm::distance(flight.path[i - 1], point) > longestStride;
        pen.line(flight.path[i - 1], point, jumped ? 0 : 1, pathColor.withAlpha(jumped ? 0.4f : 1));
        if (i % perSecond == 0)
            pen.dot(point, 3, pathColor);
        if (i % (5 * perSecond) == 0)
            pen.number(point, int(i / perSecond), pathColor);
    }
    if (!flight.won && !flight.path.empty())
        pen.dot(flight.path.back(), 7, failureColor);
}

}  // namespace

Bitmap drawChart(Driver& driver, const FlightResult& flight) {
    const Rect area = areaToShow(flight);
    const Vec2 fit = largestPicture / area.size();
    // The smaller factor keeps both sides within the largest picture: an area of 400 by 200 allows
    // 4.5 and 6, and becomes 1800 by 900.
    driver.resize(glm::round(area.size() * std::min(fit.x, fit.y)));
    showLevelAlone(area);

    Bitmap picture = driver.capture();
    Pen pen(picture, area);
    drawGrid(pen, area);
    drawPath(pen, flight);
    return picture;
}

}  // namespace tq
