/*
 * Show() applies the starting level at once, so it is already visible during the delay, and
 * Dissolve() then moves the level frame by frame.
 */
#include "objects/decor/DissolveController.h"

#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(DissolveController);

void DissolveController::fields(Fields& f) {
    FIELDS(f, dissolveMaterial);
    if (!dissolveMaterial)
        fail("{} needs a dissolveMaterial", object().path());
}

void DissolveController::Show(float startDissolve, float endDissolve, float transtitionTime, float delay) {
    object().setActive(true);
    setLevel(startDissolve);
    startRoutine(Dissolve(startDissolve, endDissolve, transtitionTime, delay));
}

Routine DissolveController::Dissolve(float startVal, float endVal, float transitionTime, float delay) {
    // Negative time is the delay: with 0.5 it counts up from -0.5. A transitionTime of 0 ends the
    // loop at 0, before the division is reached.
    for (float elapsed = -delay; elapsed < std::max(0.f, transitionTime); elapsed += Time::deltaTime()) {
        if (elapsed >= 0)
            setLevel(clamp01(startVal + elapsed * (endVal - startVal) / transitionTime));
        co_await nextFrame();
    }
    setLevel(endVal);
}

}  // namespace tq
