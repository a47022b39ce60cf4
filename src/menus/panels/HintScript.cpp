/*
 * Colours the bubble's text by its type and sets the arrow at the edge that `arrowPosition` names.
 * awake() applies the values held in the fields, and the setters store a new value and apply it
 * again. SetType() also replaces the text, which Init() leaves as it is.
 */
#include "menus/panels/HintScript.h"

#include "core/L.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

/// By `ArrowPosition`.
constexpr std::array arrowAngles{90.f, 270.f, 180.f, 0.f};
constexpr float arrowGap = 5;

}  // namespace

REGISTER_COMPONENT(HintScript);

void HintScript::fields(Fields& f) {
    FIELDS(f, text, goodColor, badColor, type, arrowPosition, arrowRT, bckgImgRT);
}

void HintScript::Init() {
    SetTextColor();
    SetArrowPosition();
}

void HintScript::SetPosition(Vec3 position) {
    RectTransform::of(object()).anchoredPosition = position;
}

void HintScript::SetType(Type newType) {
    type = newType;
    SetTextColor();
    SetDefaultText();
}

void HintScript::SetTextColor() {
    text->color = type == Type::Good ? goodColor : badColor;
}

void HintScript::SetDefaultText() {
    text->setText(type == Type::Good ? L::hintTriggerGoodStr : L::hintTriggerBadStr);
}

void HintScript::SetArrowPosition(ArrowPosition side) {
    arrowPosition = side;
    SetArrowPosition();
}

void HintScript::SetArrowPosition() {
    const float angle = arrowAngles.at(static_cast<std::size_t>(arrowPosition));
    // Half the arrow's scaled width plus the gap: a width of 40 at scale 0.5 gives 10 + 5 = 15.
    const float beyondEdge = arrowRT->sizeDelta.x / 2 * arrowRT->object().localScale().x + arrowGap;
    arrowRT->object().setLocalAngle(angle);
    // Rounding turns the direction into an exact axis. For Top, a 200 by 100 background and 15
    // beyond the edge give (0, 1) * (115, 65) = (0, 65).
    arrowRT->anchoredPosition = glm::round(directionOf(angle)) * (bckgImgRT->sizeDelta / 2.f + beyondEdge);
}

}  // namespace tq
