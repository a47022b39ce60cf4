/*
 * Ties the Key values to SDL's scancodes, so that one converts to the other by a plain cast.
 */
#include "platform/input/Controls.h"

#include <SDL.h>

#include <string>

namespace tq {

static_assert(keyCount == SDL_NUM_SCANCODES && int(Key::Space) == SDL_SCANCODE_SPACE &&
              int(Key::UpArrow) == SDL_SCANCODE_UP && int(Key::RightMeta) == SDL_SCANCODE_RGUI);

std::optional<Key> keyFromName(std::string_view name) {
    // SDL needs a terminated string, which a view does not promise.
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(Key(code));
}

}  // namespace tq
