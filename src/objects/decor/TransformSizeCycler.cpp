#include "objects/decor/TransformSizeCycler.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TransformSizeCycler);

void TransformSizeCycler::fields(Fields& f) {
    waveFields(f);
}

void TransformSizeCycler::start() {
    startScale_ = object().localScale();
}

void TransformSizeCycler::update() {
    object().setLocalScale(startScale_ * (evaluateWaveFunction() + 1));
}

}  // namespace tq
