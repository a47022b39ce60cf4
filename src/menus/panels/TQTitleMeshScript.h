#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tq {

// PENDING(menus): only what the game core and the sky need of it.
/// The title over the idle main menu. It is showing while its object is active.
class TQTitleMeshScript : public Component {
public:
    static inline MaterialPtr materialStat;

    void Show(Color /*startCol*/, Color /*endCol*/, float /*transitionTime*/, float /*delay*/) {
        object().setActive(true);
    }
    void Hide() { object().setActive(false); }
};

}  // namespace tq
