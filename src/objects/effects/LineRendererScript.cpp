/*
 * Writes the positions of the listed objects into the line's points every frame, in list order.
 */
#include "objects/effects/LineRendererScript.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(LineRendererScript);

void LineRendererScript::fields(Fields& f) {
    FIELDS(f, objects, material, sortinLayerName, sortinLayerID);
}

void LineRendererScript::start() {
    line_ = object().get<LineRenderer>();
    line_->setSorting(sortinLayerName, sortinLayerID);
    if (material)
        line_->material = material;
    // Places the points straight away, so the line doesn't wait for its first regular update.
    update();
}

void LineRendererScript::update() {
    if (!line_)
        return;
    // Resizing keeps the points already there, which a missing object's entry relies on.
    line_->points.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            line_->points[i] = objects[i]->position();
}

}  // namespace tq
