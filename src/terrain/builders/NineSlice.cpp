/*
 * Shows a sprite as nine quads and rebuilds them when the sprite, the size or the border changes.
 * `SetSize` only stores the numbers; `lateUpdate` compares them with those of the last build and
 * calls `CreateMesh`.
 */
#include "terrain/builders/NineSlice.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "terrain/builders/SlicedMesh.h"

namespace tq {

REGISTER_COMPONENT(NineSlice);

void NineSlice::fields(Fields& f) {
    MeshBuilder::fields(f);
    FIELDS(f, useSprite, width, height, slicePixels);
}

void NineSlice::SetSize(float w, float h) {
    width = w;
    height = h;
}

void NineSlice::SetPosition(float x, float y, float z) {
    position = {x, y, z};
    object().setPosition(position);
}

void NineSlice::lateUpdate() {
    if (useSprite == oldSprite_ && !differsEnough(oldSize_, {width, height}) && slicePixels == oldSlicePixels_)
        return;
    CreateMesh();
    oldSprite_ = useSprite;
    oldSize_ = {width, height};
    oldSlicePixels_ = slicePixels;
}

void NineSlice::CreateMesh() {
    show(mesh = nullptr);
    if (!useSprite)
        return;

    // The border in units: 20 pixels at 100 per unit make 0.2, and a width of 2 is then cut at -1,
    // -0.8, 0.8 and 1.
    const float border = float(slicePixels) / useSprite.pixelsPerUnit;
    const auto cut = [&](float whole) {
        const float share = inverseLerp(0, whole, border);
        return (Vec4(0, share, 1 - share, 1) - 0.5f) * whole;
    };
    Mesh slices = sliceGrid(cut(width), cut(height), Vec4(0, 1, 2, 3) / 3.f);
    // Each k is the lower left vertex of a quad; 3 and 7 end their rows and start none.
    for (const std::uint32_t k : {0, 4, 8, 1, 5, 9, 2, 6, 10})
        slices.indices.insert(slices.indices.end(), {k + 1, k, k + 5, k, k + 4, k + 5});
    show(mesh = std::make_shared<const Mesh>(std::move(slices))).texture = useSprite.texture;
}

}  // namespace tq
