#pragma once

#include "platform/render/Texture.h"

#include <string>

namespace tq {

/// A texture with a size in the world, centred on its object. In scene files it is written as its name.
struct Sprite {
    std::string name;
    TexturePtr texture;
    float pixelsPerUnit = 100;

    /// "images/NAME.png", or one of the white, built-in pictures, each one unit across:
    /// square, rounded, frame, disc, ring, triangle, arrow (along x), star, sparkle, glow (bright core), soft (even
    /// falloff), puff (a soft disc), halo (a soft ring), streak (soft across y), beam (a cone of light from the lower
    /// edge). Throws for an unknown name.
    static Sprite named(std::string_view name);

    Vec2 size() const { return texture ? Vec2(texture->size()) / pixelsPerUnit : Vec2(); }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

void parseField(std::string_view text, Sprite& sprite);

}  // namespace tq
