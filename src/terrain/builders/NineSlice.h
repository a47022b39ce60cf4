#pragma once

#include "platform/render/Sprite.h"
#include "terrain/builders/MeshBuilder.h"

namespace tq {

/// A sprite cut into thirds and stretched to any size, centred on its object. It follows changes of its fields.
class NineSlice : public MeshBuilder {
public:
    Sprite useSprite;  ///< Without one nothing shows.
    float width = 0;
    float height = 0;
    int slicePixels = 5;  ///< The width of the border.
    Vec3 position;        ///< The last one given to `SetPosition`.
    MeshPtr mesh;

    void CreateMesh();
    void SetSize(float w, float h);
    void SetPosition(float x, float y, float z);

    // Between a vertex's index and its column and row.
    static int OneDee(int x, int y) { return x + 4 * y; }
    static int OneDee(Vec2 point) { return OneDee(static_cast<int>(point.x), static_cast<int>(point.y)); }
    static Vec2 TwoDee(int index) { return {index % 4, index / 4}; }

    void fields(Fields& f) override;

private:
    void lateUpdate() override;

    Sprite oldSprite_;
    Vec2 oldSize_;
    int oldSlicePixels_ = 0;
};

}  // namespace tq
