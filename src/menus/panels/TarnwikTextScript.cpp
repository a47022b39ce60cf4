#include "menus/panels/TarnwikTextScript.h"

#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr int pressesNeeded = 3;

}  // namespace

REGISTER_COMPONENT(TarnwikTextScript);

void TarnwikTextScript::fields(Fields& f) {
    FIELDS(f, tarnwikHiddenText);
}

void TarnwikTextScript::onPointerDown(const PointerEvent&) {
    if (++counter >= pressesNeeded)
        object().get<Text>().setText(tarnwikHiddenText);
}

}  // namespace tq
