#include "objects/decor/ChainLink.h"

#include "platform/scene/Fields.h"

namespace tq {
namespace {

/// Room for the soft edge beyond the shape, in widths: more than a pixel while a link is four pixels wide or more.
constexpr float margin = 0.25f;

}  // namespace

REGISTER_COMPONENT(ChainLink);

void ChainLink::fields(Fields& f) {
    Renderer::fields(f);
    FIELDS(f, length, width, offset);
    if (length <= 0 || width <= 0)
        fail("length and width must be above 0");
    if (!material || !material->has("_Form"))
        fail("its material must give its _Form");

    // Half the height, the corner's radius and half the stroke in widths, and half the length in lengths.
    const Vec4 form = material->vector("_Form");
    // The shader gets, as uv, how far a point lies beyond the straight middle of the shape along it, and across it
    // from its centre line, both in widths: the ends are then the same at any length.
    const float straight = form.w * length - form.y * width;
    const float reach = (form.y + form.z + margin) * width;
    const float across = (form.x + form.z + margin) * width;
    quads_.clear();
    for (const float side : {-1.f, 1.f}) {
        const std::uint32_t first = quads_.vertexCount();
        for (const Vec2 corner : {Vec2(0, -across), Vec2(0, across), Vec2(side * (straight + reach), across),
                                  Vec2(side * (straight + reach), -across)}) {
            quads_.addVertex(Vec3(offset + corner, 0), Color::white());
            quads_.uvs.emplace_back((std::abs(corner.x) - straight) / width, corner.y / width);
        }
        quads_.addQuad(first, first + 1, first + 2, first + 3);
    }
}

Bounds ChainLink::worldBounds() const {
    return quads_.bounds().transformed(object().worldMatrix());
}

void ChainLink::draw(Painter& painter) {
    painter.mesh(quads_, object().worldMatrix(), paint());
}

}  // namespace tq
