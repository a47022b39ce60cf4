/*
 * Turns a sprite's name into a texture and a scale, and remembers the result by name. A name is
 * looked up first among the built-in patterns, which are worked out pixel by pixel as opacities,
 * and only then among the image files. Sprites handed out under one name share one texture, so a
 * change to that texture's settings shows in all of them.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Assets.h"
#include "platform/base/Error.h"
#include "platform/scene/Engine.h"

#include <map>

namespace tq {
namespace {

constexpr int side = 128;

/// The opacity at a point of the square from -1 to 1.
using Pattern = float (*)(Vec2);

/// Covers what lies at a negative distance, with an edge one pixel wide that stays inside the picture.
float inside(float distance) {
    // A pixel is 2 / side wide here, so the opacity rises from 0 at half a pixel inside the edge
    // to 1 at one and a half. Where a shape touches the border, the outermost pixels therefore
    // stay clear.
    return clamp01(-distance * side / 2 - 0.5f);
}

float falloff(float distance) {
    return 1 - glm::smoothstep(0.f, 1.f, distance);
}

float roundedSquareDistance(Vec2 p, float corner) {
    // Negative inside: with a corner of 0.35, the point (1, 0) gives 0.35 + 0 - 0.35 = 0, and the
    // centre gives 0 - 0.65 - 0.35 = -1.
    const Vec2 beyond = glm::abs(p) - (1 - corner);
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - corner;
}

/// Of a star with one point straight up and its notches at the radius `notch`.
float starDistance(Vec2 p, int points, float notch) {
    const float wedge = 360.f / static_cast<float>(points);
    // Folds the picture so that a point lies between a tip at 0 degrees and a notch at half a
    // wedge, which leaves one straight edge to measure from. With three points and a notch at 0.5,
    // the cosine of 60 degrees, the edges on both sides of a notch are in line, which makes a
    // triangle.
    const float fromTip = std::abs(wrap(angleOf(p) - 90 + wedge / 2, wedge) - wedge / 2);
    const Vec2 tip(1, 0);
    return cross(directionOf(fromTip) * glm::length(p) - tip, normalized(directionOf(wedge / 2) * notch - tip));
}

/// Of a notched arrowhead that points along x.
float arrowDistance(Vec2 p) {
    const Vec2 barb(-0.8f, 0.8f);
    const Vec2 fromBarb = Vec2(p.x, std::abs(p.y)) - barb;
    // The greater of the two distances keeps only what is behind both lines, from barb to tip and
    // from barb to (-0.3, 0); the second one cuts the notch.
    return std::max(cross(normalized(Vec2(1, 0) - barb), fromBarb), cross(fromBarb, normalized(Vec2(-0.3f, 0) - barb)));
}

float glow(Vec2 p) {
    const float distance = glm::length(p);
    return falloff(distance) / (1 + 9 * distance * distance);
}

float sparkle(Vec2 p) {
    return std::max(inside(starDistance(p, 4, 0.22f)) * (1 - 0.6f * glm::length(p)), glow(p * 1.6f));
}

float beam(Vec2 p) {
    // From 0 at the lower edge to 1 at the upper. The half-width grows with it from 0.08 to 1, and
    // the last factor fades the light in over the lowest twentieth.
    const float along = (p.y + 1) / 2;
    return falloff(std::abs(p.x) / (0.08f + 0.92f * along)) * falloff(along) * clamp01(along * 20);
}

/// A built-in picture. The smooth ones that a shader works out faster than it reads them have the number of their
/// formula in common.glsl, which must give the same opacity.
struct BuiltIn {
    std::string_view name;
    Pattern pattern;
    int formula = 0;
};

constexpr BuiltIn builtIns[] = {
    {"square", [](Vec2) { return 1.f; }},
    {"rounded", [](Vec2 p) { return inside(roundedSquareDistance(p, 0.35f)); }},
    {"frame", [](Vec2 p) { return inside(std::abs(roundedSquareDistance(p, 0) + 0.08f) - 0.08f); }},
    {"disc", [](Vec2 p) { return inside(glm::length(p) - 1); }},
    {"ring", [](Vec2 p) { return inside(std::abs(glm::length(p) - 0.92f) - 0.08f); }},
    {"triangle", [](Vec2 p) { return inside(starDistance(p, 3, 0.5f)); }},
    {"arrow", [](Vec2 p) { return inside(arrowDistance(p)); }},
    {"star", [](Vec2 p) { return inside(starDistance(p, 5, 0.45f)); }},
    {"sparkle", sparkle},
    {"glow", glow},
    {"soft", [](Vec2 p) { return falloff(glm::length(p)); }, 1},
    {"puff", [](Vec2 p) { return falloff((glm::length(p) - 0.5f) * 2); }},
    {"halo", [](Vec2 p) { return falloff(std::abs(glm::length(p) - 0.75f) * 4); }},
    {"streak", [](Vec2 p) { return falloff(std::abs(p.y)); }, 2},
    {"beam", beam},
};

TexturePtr rasterize(Pattern pattern) {
    std::vector<std::uint8_t> opacity;
    opacity.reserve(side * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.f / side) - 1.f;
            opacity.push_back(static_cast<std::uint8_t>(roundToInt(255 * clamp01(pattern(point)))));
        }
    auto texture = std::make_shared<Texture>(IVec2(side), Texture::Format::Alpha);
    texture->write({}, IVec2(side), opacity);
    return texture;
}

Sprite load(std::string_view name) {
    Sprite sprite{std::string(name), nullptr};
    const auto builtIn = std::ranges::find(builtIns, name, &BuiltIn::name);
    if (builtIn != std::end(builtIns)) {
        sprite.texture = rasterize(builtIn->pattern);
        sprite.texture->formula = builtIn->formula;
        sprite.pixelsPerUnit = side;
    } else if (const std::string file = fmt::format("images/{}.png", name); assets::find(file)) {
        sprite.texture = std::make_shared<Texture>(decodePng(assets::read(file)));
    } else {
        fail("there is no sprite \"{}\"", name);
    }
    sprite.texture->filterMode = FilterMode::Mipmapped;
    return sprite;
}

struct SpriteLibrary : Service {
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

Sprite Sprite::named(std::string_view name) {
    auto& sprites = service<SpriteLibrary>().sprites;
    const auto known = sprites.find(name);
    // If load() throws, nothing is stored, so an unknown name is tried afresh at the next call.
    return known != sprites.end() ? known->second : sprites.emplace(name, load(name)).first->second;
}

void parseField(std::string_view text, Sprite& sprite) {
    sprite = text.empty() ? Sprite() : Sprite::named(text);
}

}  // namespace tq
