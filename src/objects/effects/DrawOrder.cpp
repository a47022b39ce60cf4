/*
 * Both components pass their layer and order to a renderer on the same object once, at start, so
 * later changes to the fields have no effect.
 */
#include "objects/effects/DrawOrder.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TrailSript);
REGISTER_COMPONENT(SetSortingLayerScript);

void TrailSript::fields(Fields& f) {
    FIELDS(f, SortingLayer, SortingOrder, ClearOnStart);
}

void TrailSript::start() {
    auto& trail = object().get<TrailRenderer>();
    trail.setSorting(SortingLayer, SortingOrder);
    // Drops whatever the trail has gathered before this point.
    if (ClearOnStart)
        trail.clear();
}

void SetSortingLayerScript::fields(Fields& f) {
    FIELDS(f, sortinLayerName, sortinLayerID);
}

void SetSortingLayerScript::start() {
    object().get<MeshRenderer>().setSorting(sortinLayerName, sortinLayerID);
}

}  // namespace tq
