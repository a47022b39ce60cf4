#pragma once

#include "platform/animation/Gradient.h"
#include "platform/render/Renderer.h"

namespace tq {

/// An endless wall of triangles that always fills the main camera's view, and slides by more slowly than the level.
class FacetWall : public Renderer {
public:
    float facetSize = 5;
    float parallax = 0.5f;  ///< 0 stands still on the screen; 1 moves with the level.
    Gradient colors;        ///< Each facet takes a point on it, like its neighbours' but not the same.

    Bounds worldBounds() const override;
    void draw(Painter& painter) override;
    bool fillsView(const Camera& camera) const override;
    void fields(Fields& f) override;

private:
    /// In units of a facet, from the first cell to the last, both included.
    void build(const std::array<IVec2, 2>& cells);

    std::array<IVec2, 2> cells_{};
    Mesh facets_;
};

}  // namespace tq
