#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tq {

/// Nine quads whose corners keep their size while the whole is resized. Its origin is its lower left corner.
class SlicedMesh : public Component {
public:
    float Border() const { return border_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

    /// The share of the texture that each border shows.
    float Margin() const { return margin_; }

    void setBorder(float value) { change(border_, value); }
    void setWidth(float value) { change(width_, value); }
    void setHeight(float value) { change(height_, value); }
    void setMargin(float value) { change(margin_, value); }

    void CreateSlicedMesh();
    void fields(Fields& f) override;

private:
    void start() override { CreateSlicedMesh(); }
    void update() override { CreateSlicedMesh(); }
    void change(float& measure, float value);

    float border_ = 0.1f;
    float width_ = 1;
    float height_ = 1;
    float margin_ = 0.4f;
};

/// The sixteen vertices, row by row from the lower left, where four columns meet four rows. Both axes of the texture
/// are cut at `cuts`.
Mesh sliceGrid(Vec4 columns, Vec4 rows, Vec4 cuts);

}  // namespace tq
