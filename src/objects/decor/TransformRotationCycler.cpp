/*
 * Adds a turn to the object's present rotation at each jerk, so the turns accumulate, and carries
 * its position round the pivot by the same turn.
 */
#include "objects/decor/TransformRotationCycler.h"

#include "objects/sky/BackdropClock.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TransformRotationCycler);

void TransformRotationCycler::fields(Fields& f) {
    waveFields(f);
    FIELDS(f, updateFrequency, pivotPoint);
}

void TransformRotationCycler::start() {
    startZAngle_ = object().angle();
}

void TransformRotationCycler::update() {
    // Behind the blur it stands still, and goes on from there.
    if (!backdropIsRunning()) {
        // Game time runs on, so phase falls by as much and their sum, which drives the wave, stays
        // put.
        phase -= Time::deltaTime();
        return;
    }
    // At an updateFrequency of 4, jerks are at least 0.25 s apart; at 0 there are none.
    if ((Time::time() - lastTimeUpdated_) * updateFrequency < 1)
        return;
    const Quat turn = rotationAboutZ(startZAngle_ + evaluateWaveFunction());
    if (pivotPoint)
        object().setPosition(pivotPoint->position() + turn * (object().position() - pivotPoint->position()));
    object().setRotation(glm::normalize(turn * object().rotation()));
    lastTimeUpdated_ = Time::time();
}

}  // namespace tq
