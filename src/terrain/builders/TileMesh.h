#pragma once

#include "terrain/builders/MeshBuilder.h"

namespace tq {

/// The face of a zone: tiles that fill its object's unit square, coloured by its tag ("triggerGood" or "triggerEvil";
/// any other gives green). It follows changes of the scale, the tile size, the padding and the tag.
class TileMesh : public MeshBuilder {
public:
    static constexpr Color cream = Color::fromBytes(255, 223, 182);
    static constexpr Color orange = Color::fromBytes(255, 78, 15);

    Vec2 imageRenderSize;  ///< Of one tile, after the object's scale. Zero gives a single tile.
    Vec2 renderPadding;

    // Flat tiles take the two colours in turn.
    Color colorGood = Color::clear();
    Color colorGood2 = cream;
    Color colorEvil = Color::clear();
    Color colorEvil2 = orange;

    bool Make3D = false;  ///< Gives each tile four sides.
    float Depth3D = 1;
    Color GoodFrontColor = cream, GoodLeftColor = cream, GoodRightColor = cream, GoodTopColor = cream,
          GoodBottomColor = cream;
    Color EvilFrontColor = orange, EvilLeftColor = orange, EvilRightColor = orange, EvilTopColor = orange,
          EvilBottomColor = orange;

    MeshPtr mesh;

    void Generate();

    /// Paints the whole mesh in `colorGood` or `colorEvil` with this alpha, until it is next rebuilt.
    void setAlpha(float alpha);

    void fields(Fields& f) override;

private:
    /// What a mesh depends on.
    struct Layout {
        Vec2 scale;
        Vec2 tileSize;
        Vec2 padding;
        std::string tag;
    };

    void start() override { update(); }
    void update() override;
    Color byTag(Color good, Color evil) const;
    void addTile(Mesh& tiles, const Rect& tile, bool odd) const;

    std::optional<Layout> built_;
};

}  // namespace tq
