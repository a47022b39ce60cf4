/*
 * Each entry of the list subscribes its zones at awake. When one fires, the entry passes its own
 * size and duration to the component, which stops the running zoom and starts a new one as a
 * routine that sets the camera's landscape size frame by frame.
 */
#include "objects/triggers/ChangeCameraSizeScript.h"

#include "core/GameController.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

Routine zoom(Ref<GameController> game, float targetSize, float duration) {
    // Read as the zoom starts, so one that cuts another short goes on from the size reached so
    // far, without a jump.
    const float startSize = game->currentLandscapeCameraSize;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        game->SetCameraCurrentLandscapeSize(lerpClamped(startSize, targetSize, elapsed / duration));
        co_await nextFrame();
    }
    // The loop ends without having set the full target, so this lands on it exactly. A duration of
    // 0 skips the loop, and with it the division, and the change is immediate.
    game->SetCameraCurrentLandscapeSize(targetSize);
}

}  // namespace

REGISTER_COMPONENT(ChangeCameraSizeScript);

void ChangeCameraSizeScript::TriggerEvent::fields(Fields& f) {
    FIELDS(f, triggerObjectScriptList, triggerContinuousEnterObjectScriptList, triggerContinuousExitObjectScriptList,
           CameraSize, TimeToChangeCameraSize);
}

void ChangeCameraSizeScript::TriggerEvent::Init(ChangeCameraSizeScript& owner) {
    changeCameraSizeScript = owner;
    // The callback holds the entry's address, so growing or reordering triggerEventList after
    // awake would leave it dangling.
    const auto trigger = [this] { Trigger(); };
    subscribe(owner, trigger, triggerObjectScriptList, triggerContinuousEnterObjectScriptList,
              triggerContinuousExitObjectScriptList);
}

void ChangeCameraSizeScript::TriggerEvent::Trigger() const {
    changeCameraSizeScript->ChangeCameraSize(CameraSize, TimeToChangeCameraSize);
}

void ChangeCameraSizeScript::fields(Fields& f) {
    FIELDS(f, triggerEventList);
}

void ChangeCameraSizeScript::awake() {
    for (TriggerEvent& event : triggerEventList)
        event.Init(*this);
}

void ChangeCameraSizeScript::ChangeCameraSize(float cameraSize, float timeToChange) {
    stopAllRoutines();
    if (GameController::instance)
        startRoutine(zoom(GameController::instance, cameraSize, timeToChange));
}

}  // namespace tq
