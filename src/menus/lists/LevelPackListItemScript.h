#pragma once

#include "platform/scene/Signal.h"

namespace tq {

class Text;

/// One chapter in the plain list that came before the chapter screen.
class LevelPackListItemScript : public Component {
public:
    int id = 0;
    std::string name;
    Ref<Text> text1, text2;
    Signal<int> m_callbackSingleClick;

    void set(int packId, std::string packName, int levelsCompleted, int levelsTotal);
    void fields(Fields& f) override;

private:
    void awake() override;
};

}  // namespace tq
