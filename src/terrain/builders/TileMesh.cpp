/*
 * Covers its object's unit square with coloured tiles and rebuilds them when the layout differs
 * from the one in `built_`. `tileSpans` divides each axis on its own, and `addTile` adds a tile
 * wherever a column crosses a row. Changes of the colours, of `Make3D` or of `Depth3D` do not
 * start a rebuild; they show after the next `Generate`.
 */
#include "terrain/builders/TileMesh.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TileMesh);

namespace {

constexpr float maxTilesAcross = 256;

/// Where the tiles of one row or column begin and end, within -0.5..0.5.
std::vector<Vec2> tileSpans(float extent, float tile, float gap) {
    // One span fills the axis if the tile has no size, if a negative gap would stop the tiles from
    // advancing, or if a second tile cannot begin.
    if (!(tile > 0 && tile + gap > 0 && extent > tile))
        return {{-0.5f, 0.5f}};
    // An extent of 10 with tiles of 2 and gaps of 0.5 gives 4.2, so 4 tiles. The cap applies
    // before the cast, which keeps huge ratios within an int.
    const int count = static_cast<int>(std::min((extent - tile) / (tile + gap) + 1, maxTilesAcross));
    // Dividing by this length instead of the extent makes the last tile end exactly at 0.5. In
    // that example it is 9.5, so each tile is stretched from 2 to about 2.1.
    const float whole = tile * count + gap * (count - 1);
    std::vector<Vec2> spans;
    spans.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        spans.push_back(Vec2((tile + gap) * i, (tile + gap) * i + tile) / whole - 0.5f);
    return spans;
}

void addFace(Mesh& mesh, std::initializer_list<Vec3> corners, std::initializer_list<std::uint32_t> order, Color color) {
    // The indices go in first, while the vertex count is still the number of the face's first
    // corner.
    for (const std::uint32_t corner : order)
        mesh.indices.push_back(mesh.vertexCount() + corner);
    for (const Vec3& corner : corners)
        mesh.addVertex(corner, color);
}

}  // namespace

void TileMesh::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, imageRenderSize, renderPadding, colorGood, colorGood2, colorEvil, colorEvil2, Make3D, Depth3D,
           GoodFrontColor, GoodLeftColor, GoodRightColor, GoodTopColor, GoodBottomColor, EvilFrontColor, EvilLeftColor,
           EvilRightColor, EvilTopColor, EvilBottomColor);
}

void TileMesh::update() {
    // `built_` is empty until the first build, so the update that `start` calls always finds a
    // mesh or makes one.
    if (!built_ || differsEnough(built_->scale, object().localScale()) ||
        differsEnough(built_->tileSize, imageRenderSize) || differsEnough(built_->padding, renderPadding) ||
        built_->tag != object().tag)
        Generate();
}

void TileMesh::Generate() {
    built_ = Layout{object().localScale(), imageRenderSize, renderPadding, object().tag};
    const std::vector<Vec2> columns = tileSpans(built_->scale.x, imageRenderSize.x, renderPadding.x);
    Mesh tiles;
    // Runs on from row to row: three columns give a chequerboard, four give upright stripes.
    bool odd = false;
    for (const Vec2& row : tileSpans(built_->scale.y, imageRenderSize.y, renderPadding.y))
        for (const Vec2& column : columns)
            addTile(tiles, {{column[0], row[0]}, {column[1], row[1]}}, std::exchange(odd, !odd));
    show(mesh = std::make_shared<const Mesh>(std::move(tiles)));
}

void TileMesh::addTile(Mesh& tiles, const Rect& tile, bool odd) const {
    const float x0 = tile.min.x, y0 = tile.min.y, x1 = tile.max.x, y1 = tile.max.y, z = Depth3D;
    const std::initializer_list<Vec2> uvs{{0, 0}, {1, 0}, {0, 1}, {1, 1}};

    const Color flat = odd ? byTag(colorGood2, colorEvil2) : byTag(colorGood, colorEvil);
    addFace(tiles, {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}}, {0, 2, 1, 1, 2, 3},
            Make3D ? byTag(GoodFrontColor, EvilFrontColor) : flat);
    tiles.uvs.insert(tiles.uvs.end(), uvs);
    if (!Make3D)
        return;

    addFace(tiles, {{x1, y0, 0}, {x1, y0, z}, {x1, y1, 0}, {x1, y1, z}}, {0, 2, 3, 0, 3, 1},
            byTag(GoodRightColor, EvilRightColor));
    tiles.uvs.insert(tiles.uvs.end(), uvs);
    addFace(tiles, {{x0, y0, 0}, {x0, y0, z}, {x0, y1, 0}, {x0, y1, z}}, {0, 3, 2, 0, 1, 3},
            byTag(GoodLeftColor, EvilLeftColor));
    addFace(tiles, {{x0, y1, 0}, {x1, y1, 0}, {x0, y1, z}, {x1, y1, z}}, {0, 3, 1, 0, 2, 3},
            byTag(GoodTopColor, EvilTopColor));
    addFace(tiles, {{x0, y0, 0}, {x1, y0, 0}, {x0, y0, z}, {x1, y0, z}}, {0, 3, 2, 0, 1, 3},
            byTag(GoodBottomColor, EvilBottomColor));
    // The top and bottom faces were given no uvs. Padding the list after each tile keeps the next
    // tile's uvs beside its own vertices.
    tiles.uvs.resize(tiles.positions.size());
}

void TileMesh::setAlpha(float alpha) {
    // `Generate` also fills `built_`, so a fade set before `start` is not painted over by the
    // first update.
    if (!mesh)
        Generate();
    // The shown mesh is shared and const, so a copy is changed and takes its place.
    Mesh faded = *mesh;
    std::ranges::fill(faded.colors, byTag(colorGood, colorEvil).withAlpha(alpha));
    show(mesh = std::make_shared<const Mesh>(std::move(faded)));
}

Color TileMesh::byTag(Color good, Color evil) const {
    constexpr Color untagged{0, 1, 0};
    return object().tag == "triggerGood" ? good : object().tag == "triggerEvil" ? evil : untagged;
}

}  // namespace tq
