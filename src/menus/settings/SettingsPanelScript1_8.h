#pragma once

#include "core/GameController.h"

namespace tq {

// PENDING(ui): only what the navigation needs of it. Its object, assets/ui/settings/panel.xml, has a CanvasGroup.
class SettingsPanelScript1_8 : public Component {
public:
    void Close() { Global::Save(game().global, true, true); }
};

}  // namespace tq
