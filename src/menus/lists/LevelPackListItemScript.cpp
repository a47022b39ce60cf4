/*
 * Shows one chapter's name with its count of completed levels, and emits the chapter's id when
 * clicked. The id is read at the click, so a later set() needs no new connection.
 */
#include "menus/lists/LevelPackListItemScript.h"

#include "core/L.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace tq {

REGISTER_COMPONENT(LevelPackListItemScript);

void LevelPackListItemScript::fields(Fields& f) {
    FIELDS(f, text1, text2);
}

void LevelPackListItemScript::awake() {
    object().get<Button>().onClick.connect(*this, [this] { m_callbackSingleClick.emit(id); });
}

void LevelPackListItemScript::set(int packId, std::string packName, int levelsCompleted, int levelsTotal) {
    id = packId;
    name = std::move(packName);
    // Reads `name`, since `packName` has been moved from; an empty name leaves the bare label
    // without quotes.
    text1->setText(name.empty() ? L::levelPack : fmt::format("{} \"{}\"", L::levelPack, name));
    text2->setText(fmt::format("{} {}/{}", L::levelsCompleted, levelsCompleted, levelsTotal));
}

}  // namespace tq
