#include "platform/scene/Time.h"

#include "platform/scene/Clock.h"

namespace tq {
namespace {

constexpr double longestFrame = 0.1;
constexpr double stepLength = 0.02;

/// Keeps rounding from putting off a step that falls exactly on the end of a frame.
constexpr double stepTolerance = 1e-7;

Clock& theClock() {
    return service<Clock>();
}

}  // namespace

void Clock::beginFrame(double realSeconds) {
    ++frame;
    realDelta = realSeconds;
    realTime += realSeconds;
    gameDelta = std::min(realSeconds, longestFrame) * scale;
    gameTime += gameDelta;
}

bool Clock::beginStep() {
    inStep = scale > 0 && stepTime + stepLength <= gameTime + stepTolerance;
    if (inStep)
        stepTime += stepLength;
    return inStep;
}

float Time::time() {
    return static_cast<float>(inPhysicsStep() ? theClock().stepTime : theClock().gameTime);
}

float Time::deltaTime() {
    return inPhysicsStep() ? fixedDeltaTime : static_cast<float>(theClock().gameDelta);
}

float Time::realTime() {
    return static_cast<float>(theClock().realTime);
}

float Time::realDeltaTime() {
    return static_cast<float>(theClock().realDelta);
}

float Time::scale() {
    return theClock().scale;
}

void Time::setScale(float scale) {
    theClock().scale = std::max(0.f, scale);
}

int Time::frameCount() {
    return theClock().frame;
}

bool Time::inPhysicsStep() {
    return theClock().inStep;
}

float Time::stepFraction() {
    return clamp01(static_cast<float>((theClock().gameTime - theClock().stepTime) / stepLength));
}

}  // namespace tq
