/*
 * Counts presses on its own object and, from the third on, sets that object's text to the credit
 * line.
 */
#include "menus/panels/TarnwikTextScript.h"

#include "core/L.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Text.h"

namespace tq {
namespace {

constexpr int pressesNeeded = 3;

}  // namespace

REGISTER_COMPONENT(TarnwikTextScript);

void TarnwikTextScript::onPointerDown(const PointerEvent&) {
    if (++counter >= pressesNeeded)
        object().get<Text>().setText(L::thanksForFlying);
}

}  // namespace tq
