#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

class LineRenderer;

/// Strings the line on its object through other objects.
class LineRendererScript : public Component {
public:
    std::vector<Ref<SceneObject>> objects;  ///< The point of one that is gone stays where it was.
    MaterialPtr material;                   ///< In place of the line's own.
    std::string sortinLayerName;
    int sortinLayerID = 0;  ///< The sorting order.

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;

    Ref<LineRenderer> line_;
};

}  // namespace tq
