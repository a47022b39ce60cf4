/*
 * Runs the countdown as one routine: wait, freeze the game if asked, show two numbers for a beat
 * each, unfreeze, hand over to the stopwatch and destroy the object. The screen may change while
 * the routine waits, so it is looked up afresh before each change of the time scale.
 */
#include "core/hud/TimerBlockyNumbers.h"

#include "core/GameController.h"
#include "core/hud/TimerScript.h"
#include "menus/music/MusicManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr float beatLength = 0.325f;
constexpr float startScale = 0.5f;
constexpr float endScale = 1.1f;

/// The number swells throughout its beat, and fades in the second half.
Routine showNumber(Ref<SceneObject> number, float begin) {
    if (MusicManager::instance)
        MusicManager::instance->audioCountdown->play();
    number->setActive(true);
    // `begin` comes from the caller and not from the clock here, so a late frame in one beat does
    // not push back the end of the next.
    while (Time::realTime() - begin < beatLength) {
        const float progress = (Time::realTime() - begin) / beatLength;
        number->setLocalScale(Vec3(lerpClamped(startScale, endScale, progress)));
        // Alpha falls from 1 at half the beat to 0 at its end; at progress 0.75 it is 0.5.
        for (MeshRenderer* part : number->findAllInChildren<MeshRenderer>())
            part->ownMaterial().setColor(Color::white().withAlpha(inverseLerp(1, 0.5f, progress)));
        co_await nextFrame();
    }
    number->setActive(false);
}

// A resumed stopwatch that is stopped is only shown, not started. One that already runs is left
// alone.
void handOver(TimerScript& stopwatch, bool onResume) {
    if (!onResume)
        stopwatch.StartTimer(true);
    else if (stopwatch.mode == TimerScript::Mode::Paused)
        stopwatch.ResumeTimer();
    else if (stopwatch.mode == TimerScript::Mode::Stopped)
        stopwatch.Show();
}

}  // namespace

REGISTER_COMPONENT(TimerBlockyNumbers);

void TimerBlockyNumbers::fields(Fields& f) {
    FIELDS(f, numberOneObj, numberTwoObj, numberThreeObj);
}

void TimerBlockyNumbers::StartTimer321(Vec2 position, bool stopTimeScale, float delay, bool onResume) {
    GameController::SetActiveListOfGameObjects({numberOneObj, numberTwoObj, numberThreeObj}, false);
    // Stored before the routine starts, so that `resumes` answers correctly during the delay as
    // well.
    onResume_ = onResume;
    startRoutine(run(position, stopTimeScale, delay));
}

Routine TimerBlockyNumbers::run(Vec2 position, bool stopTimeScale, float delay) {
    co_await realSeconds(delay);
    if (stopTimeScale && isPlayScreen(game().CurrentScreen()))
        Time::setScale(0);
    object().setPosition(Vec3(position, 0));

    // Both beats are measured from this one moment, so the second ends 0.65 seconds after it.
    const float begin = Time::realTime();
    co_await showNumber(numberTwoObj, begin);
    co_await showNumber(numberOneObj, begin + beatLength);

    // Any other screen owns the time scale.
    const bool inPlay = isPlayScreen(game().CurrentScreen());
    if (stopTimeScale && inPlay)
        Time::setScale(1);
    // Comes before the pause below, which only affects a running stopwatch: a new flight's clock
    // is started, then paused and hidden, ready to be resumed.
    handOver(*game().Timer, onResume_);
    if (!inPlay)
        game().Timer->PauseTimer(true);
    object().destroy();
}

}  // namespace tq
