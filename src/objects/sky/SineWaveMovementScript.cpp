/*
 * Places a decoration from the time in index alone: x follows a cosine, y a sine about the
 * starting height, and the tilt comes from the same two angles. The time stands still while the
 * backdrop does.
 */
#include "objects/sky/SineWaveMovementScript.h"

#include "objects/sky/BackdropClock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float steepestTilt = 20;

}  // namespace

REGISTER_COMPONENT(SineWaveMovementScript);

void SineWaveMovementScript::fields(Fields& f) {
    FIELDS(f, startPos, amplitudeX, amplitudeY, omegaX, omegaY);
    if (omegaX <= 0)
        fail("omegaX must be above 0");
}

void SineWaveMovementScript::start() {
    startY_ = object().localPosition().y;
    // Half a turn of the cosine, from the right end to the left: about 52 seconds at 0.06 radians
    // a second.
    const float oneWay = pi / omegaX;
    if (startPos == StartPos::RandomMiddle)
        index = effectsRandom().range(0, 2 * oneWay);
    else
        index = startPos == StartPos::Left ? oneWay : 0;
    place();
}

void SineWaveMovementScript::update() {
    if (!backdropIsRunning())
        return;
    index += Time::deltaTime();
    place();
}

void SineWaveMovementScript::place() {
    object().setLocalPosition(
        Vec3(amplitudeX * std::cos(index * omegaX), amplitudeY * std::sin(index * omegaY) + startY_, 0));
    object().setAngle(tilt());
}

float SineWaveMovementScript::tilt() const {
    const float bob = std::fmod(omegaY * index, 2 * pi);
    // 1 where the bob crosses its middle height and 0 at its top and bottom. A bob of pi / 4 gives
    // 0.5, and so a tilt of 10 degrees.
    const float steepness = std::abs(std::fmod(bob, pi) / (pi / 2) - 1);
    const bool sinking = bob >= pi / 2 && bob < 3 * pi / 2;
    const bool leftward = std::fmod(omegaX * index, 2 * pi) <= pi;
    return steepness * steepestTilt * (sinking == leftward ? 1.f : -1.f);
}

}  // namespace tq
