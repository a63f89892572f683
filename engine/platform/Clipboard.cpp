#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool SetClipboardText(std::string_view text) {
    // SDL's clipboard belongs to its video subsystem; without it there is none to write.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warning("Clipboard - no window system; nothing copied");
        return false;
    }
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning("Clipboard - not copied: {0}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
