/*
 * Keeps a list of the counted colliders inside the zone and signals when it stops being empty and
 * when it becomes empty again. Tags decide who enters the list, while leaving goes by the collider
 * itself.
 */
#include "objects/triggers/TriggerContinuousScript.h"

#include "objects/Surroundings.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"

namespace tq {

REGISTER_COMPONENT(TriggerContinuousScript);

void TriggerContinuousScript::fields(Fields& f) {
    FIELDS(f, AccountRocketPieces, type, CustomTag);
}

void TriggerContinuousScript::requireKnownType() const {
    if (!isNamedValue(type))
        fail("type = {}", enumName(type));
}

bool TriggerContinuousScript::IsTouching() const {
    requireKnownType();
    return !touching_.empty();
}

bool TriggerContinuousScript::counts(const Collider& other) const {
    const std::string& tag = other.object().tag;
    if (type == Type::Custom)
        return tag == CustomTag;
    return isRocketPartTag(tag) && (AccountRocketPieces || tag != rocketPieceTag);
}

void TriggerContinuousScript::onTriggerEnter(Collider& other) {
    const bool wasTouching = IsTouching();
    if (!counts(other))
        return;
    // Listed before the signal goes out, so a handler that asks IsTouching gets true.
    touching_.emplace_back(other);
    if (!wasTouching)
        m_callbackOnTriggerEnter.emit();
}

void TriggerContinuousScript::onTriggerExit(Collider& other) {
    requireKnownType();
    // The tag is not looked at again: a collider whose tag changed inside the zone is still
    // removed, and one that was not counted is ignored.
    const auto leaving = std::ranges::find(touching_, &other, &Ref<Collider>::get);
    if (leaving == touching_.end())
        return;
    touching_.erase(leaving);
    if (touching_.empty())
        m_callbackOnTriggerExit.emit();
}

}  // namespace tq
