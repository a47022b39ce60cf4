#pragma once

#include "platform/animation/Gradient.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"

namespace tq {

/// A row of faceted, roughly round things seen from the side: peaks, mesas, clouds, trees or towers.
/// Their mesh is for the material "scenery": a vertex's alpha is its clarity, and its uv the way its facet faces.
struct LandformRow {
    /// The outline's right half, from the top down. Its x is a share of half the width, and its y of the height.
    std::vector<Vec2> profile;
    int count = 1;
    float span = 0;  ///< They stand along this much of the x axis, about the origin.
    Range width = 1;
    Range height = 1;
    Range rise;           ///< Of each one's foot.
    Range sides{2, 6};    ///< Facets across, where the profile is narrowest and widest.
    float roughness = 0;  ///< 0 is lathe-turned, and 1 craggy.
    float softness = 0;   ///< 0..1: how much of the light gets round to the far side, as in a cloud.
    int seed = 0;

    Gradient colors;   ///< From the foot to the top of the tallest possible one.
    float mottle = 0;  ///< How far a facet's colour may stray along them.
    Vec2 haze;         ///< At the foot and at the top: 0 is clear, and 1 has faded into the sky.
    float skirt = 0;   ///< The depth of level ground beneath the row.

    Mesh build() const;
    void fields(Fields& f);

    /// The level ground beneath it, which it paints whole; empty without a skirt.
    std::vector<Vec2> skirtOutline() const;
};

/// Shows the rows that are its child elements <row>, the first at the back. With `forParticles`, it hands them to the
/// particle system on its object instead. Under an opaque material, what lies behind its widest skirt is not drawn, and
/// its mesh leaves out the triangles that its later forms and skirts paint over.
/// The mesh is built when the object first becomes active, beside the other work of a scene that wakes.
class Landforms : public MeshRenderer, public Occluder {
public:
    bool forParticles = false;

    void fields(Fields& f) override;
    std::span<const std::vector<Vec2>> opaqueRings() const override;

private:
    std::function<void()> workAhead() override;
    void awake() override;
    bool paintsOpaquely() const;
    /// Without the triangles that later ones paint over, where they are opaque.
    Mesh build() const;

    std::vector<LandformRow> rows_;         ///< Until `awake`.
    std::optional<Mesh> builtAhead_;        ///< From `workAhead` until `awake`.
    std::vector<std::vector<Vec2>> skirt_;  ///< None, or one outline.
};

}  // namespace tq
