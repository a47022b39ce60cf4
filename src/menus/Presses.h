#pragma once

#include "menus/music/MusicManager.h"
#include "platform/ui/controls/Button.h"

namespace tq {

/// Connects a handler that runs after the interface's click has sounded.
inline void onPress(Component& owner, Button& button, std::function<void()> handler) {
    button.onClick.connect(owner, [handler = std::move(handler)] {
        MusicManager::playClick();
        handler();
    });
}

}  // namespace tq
