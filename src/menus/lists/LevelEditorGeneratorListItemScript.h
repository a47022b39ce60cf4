#pragma once

#include "menus/lists/ListRow.h"
#include "platform/scene/Signal.h"

namespace tq {

class LayoutElement;

/// One editor slot: a level file with its three actions, or the empty slot.
class LevelEditorGeneratorListItemScript : public ListRow {
public:
    static constexpr float heightWithButtons = 150;
    static constexpr float heightWithBestTime = 180;

    Ref<Button> PlayButton, EditButton, ClearButton;
    Ref<SceneObject> emptySlotMark;
    Ref<LayoutElement> layoutElement;
    Signal<int> m_callbackSingleClick;  ///< With the slot id.

    void set(int slotId, float bestTime, std::string_view levelName, int indexNumber);
    void SetPlayEditClearButtons(bool active);
    void SetHeight(float height);
    void OnClick() override;
    void fields(Fields& f) override;

private:
    void awake() override;

    float defaultMinHeight_ = 0;
};

}  // namespace tq
