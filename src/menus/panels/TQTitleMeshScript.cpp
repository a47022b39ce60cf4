/*
 * Fades the title through the alpha of a shared material and keeps its height in line with the
 * screen and the background. Enabling the object starts the endless height routine, and Show()
 * starts a fade beside it. Both setAlpha() and Show() rely on the material that awake() fetches.
 */
#include "menus/panels/TQTitleMeshScript.h"

#include "core/GameController.h"
#include "menus/hud/ScreenEdgeIndicatorScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "platform/system/Display.h"

namespace tq {

REGISTER_COMPONENT(TQTitleMeshScript);

void TQTitleMeshScript::fields(Fields& f) {
    FIELDS(f, DefaultY, LowerLimitY);
}

void TQTitleMeshScript::awake() {
    materialStat = material_ = Material::shared("title");
    material_->setColor(Color::white());
    // The static pointer would otherwise hold the material beyond the engine's end.
    Engine::current().atEnd([] { materialStat = nullptr; });
}

void TQTitleMeshScript::onEnable() {
    startRoutine(SetYPos());
}

void TQTitleMeshScript::Show(Color startCol, Color endCol, float transitionTime, float delay) {
    object().setActive(true);
    // Hides the title at once, or its former alpha would show during the delay.
    setAlpha(0);
    startRoutine(Fade(startCol, endCol, transitionTime, delay));
}

void TQTitleMeshScript::setAlpha(float alpha) {
    material_->setColor(material_->color().withAlpha(alpha));
}

Routine TQTitleMeshScript::Fade(Color startCol, Color endCol, float transitionTime, float delay) {
    // Time starts below zero to cover the delay: a delay of 1 and a transition of 2 run from -1 to
    // 2. A transition of 0 never reaches the division.
    for (float elapsed = -delay; elapsed < transitionTime; elapsed += Time::deltaTime()) {
        if (elapsed >= 0)
            setAlpha(lerpClamped(startCol.a, endCol.a, elapsed / transitionTime));
        co_await nextFrame();
    }
    // The loop stops short of the full time, so the exact end value is set here.
    setAlpha(endCol.a);
}

Routine TQTitleMeshScript::SetYPos() {
    for (;;) {
        const float top = ScreenEdgeIndicatorScript::GetWorldPositionOnPlane(display().renderSize(), 0).y;
        const bool dark = game().activeBackground == Background::ExperimentalLightBackground;
        object().setPosition(Vec2(object().position().x, dark ? DefaultY : (top + LowerLimitY) / 2));
        // A resized screen is followed within about a second.
        co_await seconds(1);
    }
}

}  // namespace tq
