#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace tq {

/// A part of a link of chain: a rounded box along x, filled or stroked as its material's `_Form` says. Its shader works
/// out the shape and its soft edges over a few quads: drawn as outlines with strips along them, the 79 links in view
/// of 03-04 took a third of a frame's vertices.
class ChainLink : public Renderer {
public:
    float length = 2;
    float width = 0.9f;
    Vec2 offset{0};  ///< Of its centre.

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    void fields(Fields& f) override;

private:
    Mesh quads_;
};

}  // namespace tq
