/*
 * Starts SDL_image's PNG support, then SDL_ttf, and shuts them down in reverse order.
 */
#include "io/Sdl.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace artgen {

SdlLibraries::SdlLibraries() {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        throw std::runtime_error(std::string("art_gen - IMG_Init failed: ") + IMG_GetError());
    }
    if (TTF_Init() != 0) {
        // The destructor does not run when the constructor throws, so SDL_image is closed here.
        IMG_Quit();
        throw std::runtime_error(std::string("art_gen - TTF_Init failed: ") + TTF_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
}

}  // namespace artgen
