#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/graphics/Graphic.h"

namespace tq {

/// Shows a texture in its own proportions, as large as fits its rectangle.
class Picture final : public Graphic {
public:
    TexturePtr texture;
    float radius = 0;

    void fields(Fields& f) override;
    void paint(CanvasPainter& painter) override;
};

}  // namespace tq
