#pragma once

#include "menus/lists/ListRow.h"
#include "platform/scene/Signal.h"

namespace tq {

/// One level in a chapter's list.
class LevelListItemScript : public ListRow {
public:
    int levelPackId = 0;
    Color lockedTextColor, lockedVertStripeColor;
    Ref<Button> LeaderboardButton;
    Ref<Image> stateIcon;                    ///< Tells the state by its shape, as the stripes do by their colour.
    Signal<int, int> m_callbackSingleClick;  ///< With the pack's id and the level's.

    void set(int levelId, int packId, float difficulty, float bestTime, std::string_view createdBy,
             std::string_view levelName, bool available, int indexNumber);
    void OnClick() override;
    void fields(Fields& f) override;

private:
    void awake() override;
    void showLeaderboard() const;
};

}  // namespace tq
