#include "objects/decor/TransformSizeCycler.h"

#include "objects/sky/BackdropClock.h"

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
    // Behind the blur it stands still, and goes on from there.
    if (!backdropIsRunning()) {
        phase -= Time::deltaTime();
        return;
    }
    object().setLocalScale(startScale_ * (evaluateWaveFunction() + 1));
}

}  // namespace tq
