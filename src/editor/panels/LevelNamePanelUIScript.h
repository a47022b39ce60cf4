#pragma once

#include "platform/scene/Component.h"

namespace tq {

// PENDING(editor): only what the level serializer needs of it.
class LevelNamePanelUIScript : public Component {
public:
    void InitLevelNameText() {}
};

}  // namespace tq
