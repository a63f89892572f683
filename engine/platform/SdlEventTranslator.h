#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

// Turns SDL events into the engine's input events: mouse and one finger into one pointer,
// Escape, Backspace and the phone's back key into Back; SDL_QUIT and the window's close into
// a quit request. Screen positions come out in
// drawable pixels from the bottom-left corner.
class SdlEventTranslator {
  public:
    // windowSize: in SDL's window coordinates (mouse positions); drawableSize: in pixels.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 windowSize,
                                        Vector2 drawableSize);

  private:
    // The finger that drives the pointer; others are ignored until it lifts.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
