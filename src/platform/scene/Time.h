#pragma once

/// The three clocks, in seconds: game time, which follows the time scale; the physics step; and real time.
namespace tq::Time {

constexpr float fixedDeltaTime = 0.02f;

/// Game time since the start. Inside a physics step, the time at the end of that step.
float time();

/// Game time of this frame; inside a physics step, the step's length. A stalled frame counts as 0.1 s at most.
float deltaTime();

/// Real time since the start, as of the beginning of this frame.
float realTime();
float realDeltaTime();

/// 0 freezes the game. A change holds back further physics steps at once, and `deltaTime` from the next frame.
float scale();
void setScale(float scale);

int frameCount();
bool inPhysicsStep();

/// How far this frame lies beyond the last physics step, 0..1 of a step.
float stepFraction();

}  // namespace tq::Time
