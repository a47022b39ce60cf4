/*
 * Tells the player why a level is refused, by appending to the toast instead of replacing it.
 */
#include "levelfiles/LevelErrors.h"

#include "core/L.h"
#include "core/hud/Toast.h"

namespace tq {

void showUnknownLevelVersion(int version) {
    Toast::ShowAppend(L::format(L::unknownLevelVersion, version), 3, false);
}

void showLevelRefusal(std::string_view reason) {
    Toast::ShowAppend(reason, 1, false);
}

}  // namespace tq
