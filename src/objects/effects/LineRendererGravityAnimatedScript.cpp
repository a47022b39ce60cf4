/*
 * Samples a cubic curve into the line's points each frame, and fades the line by animating one
 * number of its material. awake() settles which material is used and notes its full intensity,
 * which fades in return to. fade() keeps at most one of its own fades running.
 */
#include "objects/effects/LineRendererGravityAnimatedScript.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/Fields.h"

namespace tq {
namespace {

constexpr std::string_view intensity = "_ColorAnimationIntensity";
constexpr float fadeInOutDuration = 0.15f;

}  // namespace

REGISTER_COMPONENT(LineRendererGravityAnimatedScript);

void LineRendererGravityAnimatedScript::fields(Fields& f) {
    FIELDS(f, SetPositionFromTransforms, p1, p2, p3, p4, pointNumber, material, DoNotCreateNewMaterialInstance);
    // The curve is sampled at i / (pointNumber - 1), so a single point would divide by zero. With
    // 10 points, t runs 0, 1/9 and so on up to 1.
    if (pointNumber < 2)
        fail("{} needs a pointNumber of at least 2", object().path());
    if (SetPositionFromTransforms && !(p1 && p2 && p3 && p4))
        fail("{} needs all of p1 to p4", object().path());
}

void LineRendererGravityAnimatedScript::awake() {
    line_ = object().get<LineRenderer>();
    if (material)
        line_->material = material;
    // The line gets its own material unless sharing was asked for and there is one to share.
    if (!DoNotCreateNewMaterialInstance || !line_->material)
        line_->ownMaterial();
    fullIntensity_ = line_->material->number(intensity);
}

void LineRendererGravityAnimatedScript::update() {
    if (!line_)
        return;
    if (SetPositionFromTransforms && p1 && p2 && p3 && p4)
        curve.points = {p1->position(), p2->position(), p3->position(), p4->position()};
    const auto& [start, towards, from, end] = curve.points;
    line_->points.clear();
    for (int i = 0; i < pointNumber; ++i)
        line_->points.push_back(Bezier::GetPoint(start, towards, from, end, float(i) / float(pointNumber - 1)));
}

bool LineRendererGravityAnimatedScript::isShown() const {
    return line_ && line_->enabled();
}

void LineRendererGravityAnimatedScript::fade(bool in) {
    fade_.stop();
    fade_ = startRoutine(FadeInOutCoroutine(in));
}

Routine LineRendererGravityAnimatedScript::FadeInOutCoroutine(bool activate) {
    if (activate)
        line_->setEnabled(true);
    // Starting from the present intensity lets a fade that replaces another carry on without a
    // jump.
    const float from = line_->material->number(intensity);
    const float to = activate ? fullIntensity_ : 0;
    for (float elapsed = 0; elapsed <= fadeInOutDuration; elapsed += Time::deltaTime()) {
        line_->material->setNumber(intensity, lerpClamped(from, to, elapsed / fadeInOutDuration));
        co_await nextFrame();
    }
    // The line is switched off only after fading out, and a fade that is stopped earlier leaves it
    // on.
    if (!activate)
        line_->setEnabled(false);
}

}  // namespace tq
