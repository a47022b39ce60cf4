/*
 * Shows one slot as a list row that opens to reveal its action buttons. `set` fills the row, and a
 * click only reports the slot's id through the signal; opening and closing are left to
 * `SetPlayEditClearButtons`.
 */
#include "menus/lists/LevelEditorGeneratorListItemScript.h"

#include "core/L.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/layout/LayoutElement.h"

namespace tq {

REGISTER_COMPONENT(LevelEditorGeneratorListItemScript);

void LevelEditorGeneratorListItemScript::fields(Fields& f) {
    ListRow::fields(f);
    FIELDS(f, PlayButton, EditButton, ClearButton, emptySlotMark);
}

void LevelEditorGeneratorListItemScript::awake() {
    ListRow::awake();
    layoutElement = object().get<LayoutElement>();
    // Taken before any `SetHeight`, because a closing row returns to this height.
    defaultMinHeight_ = layoutElement->minHeight;
    setCaption(*PlayButton, L::play);
    setCaption(*EditButton, L::edit);
    setCaption(*ClearButton, L::clear);
}

void LevelEditorGeneratorListItemScript::set(int slotId, float bestTime, std::string_view levelName, int indexNumber) {
    // `OnClick` sends this id, so a row that is filled again reports its new slot.
    id = slotId;
    show(indexNumber, levelName, bestTime);
}

void LevelEditorGeneratorListItemScript::SetPlayEditClearButtons(bool active) {
    // Height and buttons change together, so the row has room for them whenever they show.
    SetHeight(active ? heightWithButtons : defaultMinHeight_);
    for (const Ref<Button>& action : {PlayButton, EditButton, ClearButton})
        action->object().setActive(active);
}

void LevelEditorGeneratorListItemScript::SetHeight(float height) {
    layoutElement->minHeight = height;
}

void LevelEditorGeneratorListItemScript::OnClick() {
    MusicManager::playClick();
    m_callbackSingleClick.emit(id);
}

}  // namespace tq
